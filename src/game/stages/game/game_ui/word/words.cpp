/*
 * Draws the short messages over the play region: the stage number, the map banner, the time-up
 * picture, the death line and the monster's caption. The banner and the time-up picture time their
 * own end, while the others stay until a caller hides them.
 */
#include "game/stages/game/game_ui/word/words.hpp"

#include <fmt/core.h>

#include "engine/runtime/timers.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

/// A line as wide as the play region is beside the open column.
rect line_across_field(double height) { return {0, 0, enums::WIDTH() - game_enum::PLAY_REGION_LEFT, height}; }

}  // namespace

stage_info::stage_info()
    : txt_stage_(ui::init_caption(*this, {0, 0, 86, 36}, 32)),
      txt_unit_(ui::init_caption(*this, {92, 10, 88, 24}, 20)) {
  txt_stage_->set_align(h_align::right, v_align::top);
  txt_unit_->set_align(h_align::left, v_align::center);
}

bool stage_info::reset() {
  const int stage = logic::stage_data::stage_data_manager::getInstance().current_stage();
  if (!logic::stage_data::data::local_data::getInstance().get_data_using_level(stage)) return false;

  ui::write(*txt_stage_, std::to_string(stage));
  ui::write(*txt_unit_, game_enum::distance_unit(stage));
  // The number grows from its right end, away from the unit beside it.
  if (shown_stage_ > 0 && stage > shown_stage_) {
    // The first number shown does not pop, since shown_stage_ is still 0, nor does an equal or
    // lower one.
    pop_.start(*txt_stage_, {.from = {2, 2}, .duration = 0.7, .anchor = {1, 0.5}});
  }
  // Kept even when the stage has fallen: going from 40 back to 1 does not pop, but the next step
  // to 2 does.
  shown_stage_ = stage;
  return true;
}

stage_enter::stage_enter() {
  ui::init_img(*this, ui::art::enter_stage_bg);
  txt_ = ui::init_caption(*this, {56, 14, 328, 40}, 26);
}

void stage_enter::set_info(std::string_view map_name) {
  constexpr double FADE_SECONDS = 0.5, STAY_SECONDS = 1;
  ui::write(*txt_, text_of(lang_enum::TXT_STAGE_ENTER, {map_name}));
  // Ends the tweens of a banner that is still fading, so a new map starts the sequence over. It
  // also sets alpha to 1, so the line that makes it 0 has to come after.
  show();
  alpha = 0;
  // The fade out is started by the end of the fade in, which makes 0.5 + 1 + 0.5 = 2 seconds in
  // all.
  play(tween(FADE_SECONDS).to(alpha, 1).then([this] {
    play(tween(FADE_SECONDS).after(STAY_SECONDS).to(alpha, 0).then([this] { hide(); }));
  }));
}

timeup::timeup() {
  visible = touchable = false;
  ui::init_img(*this, ui::art::ui_timeup);
}

void timeup::show() {
  // Marks it visible and tests the old value in one step, so a repeated call starts no second fade
  // or timer.
  if (std::exchange(visible, true)) return;
  fade_.set_duration(0.3);
  fade_.start_show([this] { hold_ = delay(500, [this] { hide(); }); });
}

void timeup::hide() {
  if (!visible) return;
  // After an early hide the 500 ms timer would still run, and could cut a later showing short.
  hold_.cancel();
  fade_.set_duration(0.2);
  // It counts as visible until the fade has ended, so a call to show during the fade does nothing.
  fade_.start_hide([this] { visible = false; });
}

dead::dead() : txt_(ui::init_caption(*this, line_across_field(36), 32, 0xFF0000)) { refresh(); }

void dead::refresh() { ui::write(*txt_, text_of(lang_enum::TXT_DEAD)); }

monster_info::monster_info() : txt_(ui::init_caption(*this, line_across_field(28), 21)) {}

void monster_info::set_info(const std::string& name, int level, bool is_boss, bool is_big_boss) {
  std::string title = name;
  // The big boss title wins when both flags are set.
  if (is_boss || is_big_boss) title = text_of(is_big_boss ? lang_enum::TXT_BIG_BOSS : lang_enum::TXT_BOSS, {name});
  ui::write(*txt_, fmt::format("{} Lv.{}", title, level));
}

}  // namespace qm::stages::game::game_ui
