/*
 * Swaps the backdrop when a stage belongs to another map: `set_bg` picks the picture and stops
 * whatever was under way, `load` fetches it and `fade_in` shows it, with a plain tint when loading
 * fails. A change of map within a run fades the whole layer out and in again. After `clear_bg` the
 * new picture instead fades in over the old one, which waits in `covered_`.
 */
#include "game/stages/game/bg/bg_list.hpp"

#include "engine/runtime/tween.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/map/data/local_data.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/ui/util/gpu/util.hpp"
#include "game/ui/util/util.hpp"

namespace qm::stages::game {
namespace {

constexpr double FADE_SECONDS = 0.3;
/// Stands in for a picture that cannot be loaded.
constexpr std::uint32_t PLAIN_BACKDROP = 0x4B3F78;

}  // namespace

bool bg_list::set_bg(int stage) {
  if (stage < 0) return false;
  const auto* row = logic::stage_data::data::local_data::getInstance().get_data_using_level(stage);
  // A stage without a row falls back to map 0.
  const int map_index = row ? row->map_index : 0;
  if (map_index == map_index_) return true;

  const auto* map = logic::map::data::local_data::getInstance().get_data_using_index(map_index);
  // The old index is empty at the start and after `clear_bg`, and that emptiness is what marks a
  // first load.
  is_first_load_ = !std::exchange(map_index_, map_index);
  if (is_first_load_) {
    loading_manager::getInstance().show_circle();
  } else if (row && map) {
    dispatch(EVENT_ENTER_MAP, map->name());
  }

  const std::string url = map ? map->file_path : enums::cached_image("full_img/game/0.jpg");
  // An earlier call's load or fade must not finish later and put its picture over this one.
  loading_.cancel();
  settle();
  // A picture that `clear_bg` kept stays on screen until the new one has faded in over it.
  if (is_first_load_ && picture_) {
    // `settle` may have cut a fade of the whole layer short, which would leave the kept picture
    // half transparent.
    alpha = 1;
    covered_ = std::exchange(picture_, nullptr);
    load(url);
  } else {
    play(tween(FADE_SECONDS).to(alpha, 0).then([this, url] {
      discard(picture_);
      load(url);
    }));
  }
  return false;
}

void bg_list::load(const std::string& url) {
  loading_ = file_loader::getInstance().load_texture(
      url, [this](const texture& picture) { fade_in(picture, ui::WHITE); },
      [this](const std::string& failed) {
        report_load_failure(failed);
        fade_in(texture::white(), PLAIN_BACKDROP);
      });
}

void bg_list::fade_in(const texture& picture, std::uint32_t tint) {
  picture_ = ui::init_img_using_texture(*this, picture);
  ui::cover(*picture_, enums::WIDTH(), enums::HEIGHT());
  picture_->color = tint;
  picture_->blend = blend_mode::none;
  loading_manager::getInstance().hide_circle();
  const auto done = [this] {
    discard(covered_);
    if (is_first_load_) dispatch(EVENT_COMPLETE_LOAD);
  };
  // With nothing covered, `set_bg` has already brought the layer itself down to alpha 0, so the
  // layer fades and not the picture.
  if (!covered_) return play(tween(FADE_SECONDS).to(alpha, 1).then(done));
  picture_->alpha = 0;
  picture_->play(tween(FADE_SECONDS).to(picture_->alpha, 1).then(done));
}

void bg_list::clear_bg() {
  loading_.cancel();
  settle();
  map_index_.reset();
}

void bg_list::settle() {
  kill_tweens();
  if (picture_) {
    picture_->kill_tweens();
    picture_->alpha = 1;
  }
  discard(covered_);
}

}  // namespace qm::stages::game
