/*
 * Lists the player's statistics below a distance gauge. statistics() supplies titles and values in
 * a fixed order; init_contents makes one row for each entry, and refresh_values later writes the
 * values into those rows by position. The values are written at a refresh and again at each
 * EVENT_REFRESH_PLAY_LOG while the popup holds that connection.
 */
#include "game/ui/popups/play_log/play_log.hpp"

#include <fmt/core.h>

#include "game/logic/enums.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/UserCurrency.hpp"
#include "game/ui/common/info_cost.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

using namespace lang_enum;
using logic::user::user_data;

struct statistic {
  text_key title;
  std::string value;
};

// Must give the same number of entries in the same order at every call. refresh_values pairs them
// with rows_ by position and does not check for the end, so an entry that came and went would
// shift the values or run past the rows.
std::vector<statistic> statistics() {
  const auto& user = user_data::getInstance();
  const auto grouped = [](double count) { return logic::util::UserCurrency::thousandsSeperate(count); };
  return {
      {TXT_PLAY_LOG_MAX_HERO, fmt::format("{}/{}", logic::levelup::levelup_info_manager::getInstance().total_count(),
                                          logic::levelup::data::local_data::getInstance().data_length())},
      {TXT_PLAY_LOG_REBIRTH_COUNT, text_of(TXT_PLAY_LOG_REBIRTH_COUNT2, {std::to_string(user.rebirth_count())})},
      {TXT_PLAY_LOG_KILL_MONSTER, grouped(user.monster_total_kill_count())},
      {TXT_PLAY_LOG_KILL_DRAGON, grouped(user.dragon_total_kill_count())},
      {TXT_PLAY_LOG_TOTAL_GOLD, amount_text(user.gold_total())},
      {TXT_PLAY_LOG_TOTAL_LVUP_COUNT, grouped(user.levelup_total_count())},
  };
}

}  // namespace

void play_log::init() {
  load_bg(enums::cached_image("full_img/popup/bg1.png"), atlas_paths::cached("popups/play_log", "play_log"));
}

void play_log::init_contents() {
  // Added before the frame, yet not covered by it, as init_frame puts its shade behind everything.
  distance_gauge_ = group().add<distance_gauge>(atlas());
  distance_gauge_->set_position(30, 140);
  side_panel::init_frame(group(), TXT_PLAY_LOG);

  double top = 224;
  // Only the titles are used here; the value fields start empty and are filled by refresh_values.
  for (const statistic& each : statistics()) {
    init_img(group(), atlas(), "row", {.x = 32, .y = top});
    const auto title = init_message(group(), {44, top + 1, 256, 32}, text_of(each.title) + " :", 19);
    const auto value = init_message(group(), {304, top + 1, 132, 32}, "", 20, h_align::right);
    value->set_color(GOLD_COLOR);
    rows_.push_back({title, value});
    // The six rows start at 224, 261, 298, 335, 372 and 409. The last text box ends at 442, just
    // above the button at 451, so a seventh row would run into it.
    top += 37;
  }

  init_answer(group(), ingame_texture(art::shop_btn), {170, 451}, TXT_CONFIRM, quiet_closing_click());
  // Comes after the rows and the gauge exist, since the handler writes to both.
  hold(user_data::getInstance().on(user_data::EVENT_REFRESH_PLAY_LOG, [this] { refresh_values(); }));
}

void play_log::refresh() {
  refresh_values();
  logic::log::track_page_view("play log");
}

void play_log::refresh_values() {
  auto shown = rows_.begin();
  for (const statistic& each : statistics()) {
    write(*shown->value, each.value);
    // init_message centred the titles, so their alignment is handed to lang_manager here, at every
    // refresh of the values.
    lang_manager::getInstance().set_halign(*shown->title);
    ++shown;
  }
  distance_gauge_->refresh();
}

}  // namespace qm::ui::popups
