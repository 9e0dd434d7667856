/*
 * Shows how far each timed item has run, from reports of the seconds left. The list makes an icon
 * at an item's first report, passes later reports on to it and drops it when less than a second
 * remains. An icon loads its bright picture in the background and uncovers it by the share of time
 * that has passed.
 */
#include "game/stages/game/game_ui/item_cooltime/item_coomtime_list.hpp"

#include <fmt/core.h>

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/util/util_time.hpp"
#include "game/ui/user_pic/user_pic.hpp"

namespace qm::stages::game::game_ui {
namespace {

std::string icon_url(std::string_view variant, int type) {
  return enums::cached_image(fmt::format("overview_img/item/{}/{}.png", variant, type));
}

}  // namespace

item_cooltime_obj::item_cooltime_obj(int type) : type_(type) {
  const auto* item = logic::item::data::local_data::getInstance().get_data_using_index(type);
  // An unknown type leaves an empty icon whose total of 0 makes `refresh` do nothing.
  if (!item) return;
  total_seconds_ = item->duration * logic::util::util_time::MIN;

  add<ui::user_pic>(ui::user_pic_options{.width = SIZE, .height = SIZE})->set_pic_using_url(icon_url("dark", type));
  const auto add_gauge = [this](const texture& picture) {
    bright_ = add<gauge>(picture, gauge::direction::vertical);
    bright_->set_size(SIZE, SIZE);
    bright_->ratio = 0;
  };
  loading_ = file_loader::getInstance().load_texture(icon_url("small", type), add_gauge, note_load_failure);
}

void item_cooltime_obj::refresh(int seconds_left) {
  // `bright_` is null until its picture has loaded. With 300 seconds in total and 75 left, the
  // ratio is 1 - 0.25 = 0.75; the clamp keeps it within 0 to 1 if more than the total is reported.
  if (bright_ && total_seconds_ > 0) bright_->ratio = 1 - std::clamp(seconds_left / total_seconds_, 0.0, 1.0);
}

void item_coomtime_list::refresh(int type, int seconds_left) {
  const auto icon = std::find_if(icons_.begin(), icons_.end(), [type](auto& each) { return each->type() == type; });
  const bool is_in_effect = seconds_left >= 1;
  if (icon == icons_.end()) {
    if (!is_in_effect) return;
    icons_.push_back(add<item_cooltime_obj>(type));
  } else if (is_in_effect) {
    // The set of icons is unchanged here, so there is no need to line them up again.
    return (*icon)->refresh(seconds_left);
  } else {
    discard(*icon);
    icons_.erase(icon);
  }
  line_up();
}

void item_coomtime_list::reset() {
  remove_children();
  icons_.clear();
  line_up();
}

void item_coomtime_list::line_up() {
  constexpr double PITCH = 60;
  // The places run 0, -60, -120, so when an icon goes, the later ones move right to close the gap.
  for (std::size_t place = 0; place < icons_.size(); ++place) icons_[place]->x = -PITCH * static_cast<double>(place);
  visible = !icons_.empty();
}

}  // namespace qm::stages::game::game_ui
