/*
 * Ties the application's life cycle to the game. The constructor sets up the platform and user,
 * connects the listeners and starts gpu_main_; after that the work is driven by events. Leaving
 * stops display and music and saves, and returning starts them again, settles ads and purchases
 * and may pay bonus gold. display_tree's is_started() tells the handlers whether the game is in
 * front, so a repeated leave or return event does nothing.
 */
#include "game/mobile.hpp"

#include <fmt/core.h>

#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/common_lib/font/bitmap_font_gpu.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/platform/platform_mgr.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"

namespace qm {
namespace {

using logic::game::game_manager;

/// The game is let settle this long after its return before it is handed what arrived meanwhile.
constexpr double SETTLE_MS = 10;

void trace_device() {
  logic::log::print_trace("mobile", fmt::format("os : {}, low spec : {}", device().os, conf::is_low_spec()));
  logic::log::print_trace(
      "mobile", fmt::format("screen : {} x {}, layout : {:.2f} x {:.2f}, ratio : {:.4f}", enums::STAGE_WIDTH(),
                            enums::STAGE_HEIGHT(), enums::WIDTH(), enums::HEIGHT(), enums::RESOLUTION_RATIO()));
}

void tell_of_damaged_saves() {
  const std::string path = host_ports().storage.set_aside_path();
  // An empty path means that no save was set aside, so the player is told nothing.
  if (!path.empty()) front_end::get().show_error("The saved game could not be read. It was kept as\n" + path);
}

}  // namespace

mobile::mobile() {
  trace_device();
  platform::platform_mgr::getInstance().set_platform_using_factory(platform::platform_enum::TYPE_NONE);
  // The script port can be null, and the user id is then left as it was.
  if (const script_port* page = host_ports().script) logic::user::user_data::getInstance().set_uid(page->user_id());
  host_ports().system.set_keep_awake(true);
  // Listening comes before the start, so that events raised while gpu_main_ starts already find
  // their handlers.
  listen();
  gpu_main_.start();
  tell_of_damaged_saves();
}

void mobile::listen() {
  runtime& application = runtime::current();
  game_manager& game = game_manager::getInstance();
  // Most handlers capture this, so their connections are held in a member of the same object.
  listening_ = {application.on(EVENT_DEACTIVATE, [this] { onDeactivate(); }),
                application.on(EVENT_ACTIVATE, [this] { onActivate(); }),
                application.on(EVENT_EXITING, [this] { onExiting(); }),
                application.on(EVENT_BACK_KEY, [this] { click_back(); }),
                game.on(game_enum::EVENT_EXIT_GAME, [] { host_ports().system.quit(); }),
                game.on(game_enum::EVENT_UPDATE_DATA, [this] { data_update_.update(); }),
                logic::log::trace_misses()};
}

void mobile::onDeactivate() {
  display_tree& display = display_tree::getInstance();
  if (!display.is_started()) return;
  display.stop();
  sound_manager::getInstance().stop_bgm();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_DEACTIVATE);
  // The end time is set before the forced save, so that this save contains it.
  logic::game::save_data::getInstance().save_game_end_sec(false);
  game_manager::getInstance().save_all_data_force();
  host_ports().system.set_keep_awake(false);
  native_handler_.deactivate();
  // Remembered for onActivate(), which pays no bonus gold after a rewarded ad.
  is_deactivate_by_reward_ads_ = native_handler_.did_send_show_reward_ads();
}

void mobile::onActivate() {
  display_tree& display = display_tree::getInstance();
  if (display.is_started()) return;
  display.start();
  game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_RESUME);
  host_ports().system.set_keep_awake(true);
  native_handler_.activate();
  // The flag is set only when the game left for an interstitial; other returns stay on the current
  // stage.
  if (native_handler_.is_playing_initial_ads()) return_from_interstitial();

  // Time spent on a video or in the store is not time away.
  const bool was_in_store = native_handler_.iap_state() != handler::native_handler::IAP_STATE_NONE;
  // Leaving for a rewarded ad or the store rules out the bonus. The store state is still intact
  // here, because it is reset only in the delayed call below.
  if (!is_deactivate_by_reward_ads_ && !was_in_store) logic::game::save_data::getInstance().earn_bonus_gold();

  // The reserved reward is taken before the purchase state is reset. The call captures this, so
  // its connection is kept in a member.
  after_return_ = delay(SETTLE_MS, [this] {
    native_handler_.take_reserved_reward();
    native_handler_.reset_iap_state();
  });
}

void mobile::return_from_interstitial() {
  // Cleared first, so that the next return does not change the stage again.
  native_handler_.set_is_playing_initial_ads(false);
  bitmap_font_gpu::getInstance().clear_font();
  stage_manager::getInstance().change_stage(stage_enum::ID_FIELD);
}

void mobile::onExiting() {
  // Closed from the background, the game was left when it went there, and has earned offline gold since.
  if (display_tree::getInstance().is_started()) logic::game::save_data::getInstance().save_game_end_sec(false);
  // Runs in both cases, so that what changed since the game went to the background is saved too.
  game_manager::getInstance().save_all_data_force();
}

void mobile::click_back() {
  // The back key also ends the tutorial, after the game's listeners have been told of the key.
  game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
  tutorial_manager::getInstance().end();
}

}  // namespace qm
