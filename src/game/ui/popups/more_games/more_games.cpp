/*
 * Shows a row of other games, each opening its store page, and a close button that may have to be
 * waited for. arg_.is_show_close_btn steers both ends: when it is set, refresh hides the button
 * for WATCH_MS, and closing reports the ad as complete for arg_.ad_type. When it is not set, the
 * button shows at once and closing pays nothing.
 */
#include "game/ui/popups/more_games/more_games.hpp"

#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

struct other_game {
  const char* tile;
  const char* app_store;
  const char* google_play;
};

constexpr other_game OTHER_GAMES[] = {
    {"btn_dorn", settings::URL_DORN_APP_STORE, settings::URL_DORN_GOOGLE_PLAY},
    {"btn_vbm", settings::URL_VBM_APP_STORE, settings::URL_VBM_GOOGLE_PLAY},
    {"btn_plx", settings::URL_PLX_APP_STORE, settings::URL_PLX_GOOGLE_PLAY},
};

void open_store_page(const other_game& game) {
  sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
  // The web build takes the app_store address whatever the device; elsewhere the platform chooses
  // between the two.
  logic::game::game_manager::getInstance().show_webpage(
      conf::is_web() ? game.app_store : enums::by_platform(game.app_store, game.google_play));
}

}  // namespace

void more_games::init_contents() {
  constexpr std::uint32_t CREAM = 0xFFE892;
  init_title(group(), {70, 30, 760, 60}, text_of(lang_enum::TXT_PLAY_ANOTHER_GAMES), CREAM);

  // Reads arg_ when the popup is closed, not when the button is built, so it pays for the ad type
  // of the current showing.
  const auto pay = [this] {
    if (arg_.is_show_close_btn) logic::reward::reward_manager::getInstance().show_ad_complete(arg_.ad_type);
  };
  btn_close_ = init_btn(group(), art::btn_close, closing_click(pay), {.x = 858, .y = -10});

  double left = 36;
  for (const other_game& game : OTHER_GAMES) {
    // The reference kept by the click handler stays valid because OTHER_GAMES lives as long as the
    // program. The tiles start at x = 36, 318 and 600.
    init_btn(group(), atlas(), game.tile, [&game] { open_store_page(game); }, {.x = left, .y = 104});
    left += 282;
  }
}

void more_games::refresh() {
  if (!btn_close_) return;
  // With no reward to wait for, the player may leave at once.
  btn_close_->visible = !arg_.is_show_close_btn;
  // Runs in either case; where the button is already visible it changes nothing.
  watching_ = delay(WATCH_MS, [this] { btn_close_->visible = true; });
}

}  // namespace qm::ui::popups
