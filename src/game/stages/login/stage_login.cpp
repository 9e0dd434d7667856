/*
 * Builds the loading screen from its atlas, fades it in, and then waits for two things: the file
 * update and a minimum time on screen. Whichever comes last starts the loading, unless the
 * session's event has started it already. Connections and delays sit in listening_, so that hide
 * can drop them together.
 */
#include "game/stages/login/stage_login.hpp"

#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "engine/runtime/tween.hpp"
#include "game/common_lib/file_loader/texture_atlas_loader.hpp"
#include "game/conf.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/Session.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages {
namespace {

using logic::game::game_manager;

constexpr double FADE_SEC = 1;
constexpr double MIN_WAIT_MS = 2000;
constexpr double INIT_DELAY_MS = 100;

std::string random_tip() {
  using namespace lang_enum;
  constexpr text_key TIPS[] = {TXT_LOADING_TIP1, TXT_LOADING_TIP2, TXT_LOADING_TIP3,
                               TXT_LOADING_TIP4, TXT_LOADING_TIP5, TXT_LOADING_TIP6};
  // Scales the random number to an index: 0.5 * 6 = 3 picks the fourth tip.
  const auto chosen = static_cast<std::size_t>(random_unit() * std::size(TIPS));
  return text_of(TIPS[chosen], {game_enum::distance_unit(1), game_enum::distance_unit(5)});
}

}  // namespace

void stage_login::init() {
  // The game can be loaded without the pictures of its loading screen.
  const auto go_on_bare = [this](const std::string& url) {
    report_load_failure(url);
    // With an empty atlas the same build runs, so the gauge exists and loading can still proceed.
    build(std::make_shared<texture_atlas>());
  };
  loading_ = texture_atlas_loader::getInstance().load(
      atlas_paths::packaged("login"), [this](const auto& atlas) { build(atlas); }, go_on_bare);
}

void stage_login::build(const ptr<texture_atlas>& atlas) {
  const double width = enums::WIDTH(), height = enums::HEIGHT();
  const texture deco = atlas->get_texture("deco");
  ui::init_img_using_texture(*this, deco, {.x = (width - deco.width()) / 2, .y = height - deco.height()});
  ui::init_img(*this, atlas, "logo", {.x = 20, .y = 14});

  gauge_ = add<loading_gauge>(atlas);
  gauge_->set_position((width - gauge_->width()) / 2, height - 110);

  const auto tip = ui::init_caption(*this, {20, height - 64, width - 40, 54}, 20);
  tip->set_font(font_finder::title_font_gpu());
  tip->set_text(random_tip());

  // Must precede show, which goes no further while check_loading holds it back.
  complete_load();
  show();
}

void stage_login::show() {
  if (check_loading()) return;
  auto& game = game_manager::getInstance();
  const auto on_updated = [this, &game] {
    game.dispatch_debug_msg("complete update data");
    mark_done(&progress::did_file_download);
  };
  listening_ = {
      game.on(game_enum::EVENT_TOUCH_BACK_BTN, [] { front_end::get().show_popup(popup_enums::POPUP_EXIT_GAME); }),
      game.on(game_enum::EVENT_COMPLETE_UPDATE_DATA, on_updated),
      logic::Session::getInstance().on(logic::Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK,
                                       [this] { start_loading(); })};
  // Cleared for each showing; a leftover did_start_loading would block start_loading for good.
  progress_ = {};

  kill_tweens();
  visible = true;
  alpha = 0;
  // Waiting begins after the fade, so the minimum time counts from a fully visible screen.
  play(tween(FADE_SEC).to(alpha, 1).then([this] { start_waiting(); }));
}

void stage_login::start_waiting() {
  gauge_->start();
  if (conf::is_mobile()) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_UPDATE_DATA);
  } else {
    // No update is requested outside mobile builds, so that half of the wait is met at once.
    mark_done(&progress::did_file_download);
  }
  listening_.push_back(delay(MIN_WAIT_MS, [this] { mark_done(&progress::did_time_up); }));
}

// Takes the flag as a member pointer, so both waits share one check and may finish in either
// order.
void stage_login::mark_done(bool progress::*awaited) {
  progress_.*awaited = true;
  if (progress_.did_file_download && progress_.did_time_up) start_loading();
}

void stage_login::start_loading() {
  // Both the finished waits and the session's event lead here; exchange lets the first through and
  // turns later calls away.
  if (std::exchange(progress_.did_start_loading, true)) return;
  sound_manager::getInstance().load();
  listening_.push_back(delay(INIT_DELAY_MS, [] { game_manager::getInstance().init_etc(); }));
}

void stage_login::hide() {
  // After release gauge_ is null, so a repeated call has to stop here.
  if (!visible) return;
  gauge_->complete();
  listening_.clear();
  loading_manager::getInstance().show_circle(true);
  // Stops a fade-in that is still running, whose end would call start_waiting on a screen that is
  // leaving.
  kill_tweens();
  play(tween(FADE_SEC).to(alpha, 0).then([this] { release(); }));
}

void stage_login::release() {
  visible = false;
  remove_children();
  gauge_.reset();
  // The children are gone, so the load state is reset too and the next show has to build them
  // again.
  reset_load();
}

}  // namespace qm::stages
