/*
 * Flies one target through two states, flight and fall, and raises a flag once its owner may
 * remove it. The loaded skeleton starts the flight; a touch or the gold trap then goes through
 * touch_success, which reports the place and switches to the fall. Escape, the end of the death
 * animation, an overdue wait and a failed load all raise the flag.
 */
#include "game/obj/touch_obj/touch_obj.hpp"

#include <cmath>

#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/unit/animation_limit.hpp"
#include "game/ui/util/gpu/util.hpp"
#include "game/ui/util/util.hpp"

namespace qm::obj {
namespace {

constexpr char ARMATURE[] = "fly";
constexpr std::string_view ANI_NAME_MOVE = "flying";
constexpr std::string_view ANI_NAME_DEAD = "dead";
constexpr double START_X = -100;

}  // namespace

class touch_obj::state_move final : public state<touch_obj> {
  static constexpr double VEL = 200;
  static constexpr double ORIGIN_POS_Y = 150;
  static constexpr double MOVE_RANGE_Y = 50;
  /// In radians for each frame, whatever its length.
  static constexpr double WAVE_STEP = 0.1;
  static constexpr double ESCAPE_MARGIN = 30;

  void enter(touch_obj& target) const override {
    target.y = ORIGIN_POS_Y;
    target.gold_trap_x_ = ui::calc_play_region_center_x(0);
    target.body_.start_ani(ANI_NAME_MOVE);
  }

  void execute(touch_obj& target, double elapsed) const override {
    target.x += VEL * elapsed;
    target.wave_phase_ += WAVE_STEP;
    // The height stays between 100 and 200, and a full wave takes about 63 frames.
    target.y = ORIGIN_POS_Y + std::sin(target.wave_phase_) * MOVE_RANGE_Y;
    if (target.gold_trap_x_ && target.x >= *target.gold_trap_x_) {
      // Emptied whether or not the user has a trap, so the check is made once in a flight and a
      // trap gained later does not act on this target.
      target.gold_trap_x_.reset();
      if (logic::user::user_data::getInstance().has_gold_trap()) target.touch_success();
    }
    if (target.x >= enums::WIDTH() + ESCAPE_MARGIN) target.reserved_remove_ = true;
  }
};

class touch_obj::state_dead final : public state<touch_obj> {
  static constexpr double DEAD_ANI_START_TIME = 0.5;

  void execute(touch_obj& target, double elapsed) const override {
    // Comparing the times before and after the step starts the animation just once: a step from
    // 0.49 to 0.52 crosses 0.5, and the next one does not.
    const double before = std::exchange(target.seconds_since_catch_, target.seconds_since_catch_ + elapsed);
    const double now = target.seconds_since_catch_;
    if (before < DEAD_ANI_START_TIME && now >= DEAD_ANI_START_TIME) target.body_.start_ani(ANI_NAME_DEAD);
    if (unit::is_animation_overdue(now)) target.reserved_remove_ = true;
  }
};

touch_obj::touch_obj(std::function<void(point)> on_caught)
    : on_caught_(std::move(on_caught)),
      body_(holder_, [this](const std::string& name) { reserved_remove_ |= name == ANI_NAME_DEAD; }) {
  x = START_X;
  const auto take_off = [this](const ptr<armature>& clip) {
    add_child(clip);
    machine_.change_state(state_instance<state_move>);
  };
  const auto try_catch = [this](touch_event touches) {
    // Only a flying target can be caught, so a second touch during the fall reports nothing.
    if (ui::is_touch_began(touches) && machine_.is_in(state_instance<state_move>)) touch_success();
  };
  listening_ = {holder_.on(ui::armature_set::EVENT_LOADED, take_off), on_touch(try_catch)};
  holder_.init_using_loader(skeleton_url("touch_obj", ARMATURE), ARMATURE, [this](const std::string& url) {
    note_load_failure(url);
    reserved_remove_ = true;
  });
}

void touch_obj::touch_success() {
  on_caught_(transform().apply(local_bounds()).center());
  machine_.change_state(state_instance<state_dead>);
}

void touch_obj::clear() {
  listening_.clear();
  machine_.clear();
  // The body drops its pointer to the holder before the holder itself is cleared.
  body_.clear();
  holder_.clear();
}

}  // namespace qm::obj
