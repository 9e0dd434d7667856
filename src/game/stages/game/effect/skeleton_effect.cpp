/*
 * Plays skeletal clips at places in the battle. A table ties each effect id to a clip name, an
 * offset and whether it is a spark, and the constructor requests the files of the whole table.
 * `make` finds the row, places a new child and starts it; the child then loads its clip, runs it
 * and removes itself at the end or on failure.
 */
#include "game/stages/game/effect/skeleton_effect.hpp"

#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/ui/util/skeleton/armature_set.hpp"

namespace qm::stages::game {
namespace {

constexpr std::string_view FOLDER = "effect";

struct effect_kind {
  effect_enum type;
  const char* name;
  point offset;
  /// Sparks differ in size and angle from one hit to the next.
  bool is_spark = false;
};

constexpr effect_kind KINDS[] = {
    {effect_enum::TYPE_DEAD, "effect_die", {-10, 33}},
    {effect_enum::TYPE_CRITICAL, "effect_critical", {}},
    {effect_enum::TYPE_TOUCH_ATTACK, "effect_hit", {}, true},
    {effect_enum::TYPE_LEVELUP, "effect_levelup", {-309, -266}},
    {effect_enum::TYPE_TOUCH_ATTACK_CRITICAL, "effect_hit_critical", {}, true},
    {effect_enum::TYPE_TOUCH_ATTACK_FLY, "effect_hit_fly", {-252, -293}},
};

// Sparks are placed by this inner point of the clip instead of an offset, so they also scale and
// turn about it.
constexpr point SPARK_PIVOT{248, 282};
constexpr double SPARK_SMALLEST = 0.7;
constexpr double SPARK_TILT = radians(40);

class skeleton_effect_data : public sprite {
 public:
  void start(const std::string& name) {
    // The listeners are in place before the load is requested, so that a clip which is ready at
    // once is still heard.
    listening_ = {holder_.on(ui::armature_set::EVENT_LOADED, [this](const ptr<armature>& clip) { run(clip); }),
                  holder_.on(ui::armature_set::EVENT_ANI_COMPLETE, [this] { remove_from_parent(); })};
    holder_.init_using_loader(skeleton_url(FOLDER, name), name, [this](const std::string&) { remove_from_parent(); });
  }

 private:
  void run(const ptr<armature>& clip) {
    add_child(clip);
    // A clip that does not start would never report its end, and the effect would stay in the
    // layer.
    if (!holder_.start()) remove_from_parent();
  }

  ui::armature_set holder_;
  connections listening_;
};

}  // namespace

skeleton_effect::skeleton_effect() {
  touchable = false;
  for (const effect_kind& kind : KINDS) {
    // A failure here is just noted, since the effect requests its files again when it is made.
    preloading_.push_back(skeleton_factory::getInstance().load(
        skeleton_url(FOLDER, kind.name), [] {}, note_load_failure));
  }
}

bool skeleton_effect::make(effect_enum type, point place) {
  const auto kind = std::find_if(std::begin(KINDS), std::end(KINDS), [&](auto& each) { return each.type == type; });
  if (kind == std::end(KINDS)) return false;

  const auto effect = add<skeleton_effect_data>();
  effect->set_position(place.x + kind->offset.x, place.y + kind->offset.y);
  if (kind->is_spark) {
    effect->pivot_x = SPARK_PIVOT.x;
    effect->pivot_y = SPARK_PIVOT.y;
    // A spark is shown at 0.7 to 1 times its size, turned by up to 40 degrees either way.
    effect->set_scale(random_between(SPARK_SMALLEST, 1));
    effect->rotation = random_between(-SPARK_TILT, SPARK_TILT);
  }
  effect->start(kind->name);
  return true;
}

}  // namespace qm::stages::game
