/*
 * Runs the play screen from entry to exit. init puts off build, build makes the parts and calls
 * show, show connects the listeners and starts the game, and hide takes it all down. In between,
 * each frame passes its scaled time to the items, the skills and the state machine, whose states
 * call back into the public steps. The accessors of the parts go through parts_, so they must not
 * be used before build or after hide.
 */
#include "game/stages/game/stage_field.hpp"

#include "engine/display/display_tree.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/conf.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/ui/monster_list.hpp"
#include "game/obj/reward/ui/reward_list.hpp"
#include "game/obj/touch_obj/touch_obj_list.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/scene/bg_scene.hpp"
#include "game/stages/game/scene/effect_scene.hpp"
#include "game/stages/game/scene/scene.hpp"
#include "game/stages/game/scene/touch_scene.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game {
namespace {

using logic::game::game_manager;

/// Lets the screen that is leaving draw its last frame before the build takes one.
constexpr double BUILD_DELAY_MS = 30;

// Every type other than a key or a ruby goes to the gold counter.
point counter_position(game_ui::stat& counters, int reward_type) {
  switch (reward_type) {
    case logic::reward::reward_enum::TYPE_KEY: return counters.key_img_root_pos();
    case logic::reward::reward_enum::TYPE_RUBY: return counters.ruby_img_root_pos();
    default: return counters.gold_img_root_pos();
  }
}

}  // namespace

void stage_field::init() {
  loading_manager::getInstance().show_circle();
  timeout_obj_.set_timeout([this] { build(); }, BUILD_DELAY_MS);
}

// Later parts lean on earlier ones: the layers come from scene, and monster_list takes
// effect_scene. Members are built in the order the struct declares them, so moving one there can
// break this.
stage_field::parts::parts(stage_field& field)
    : scene(leaving, field.add<game::scene>()),
      bg_scene(leaving, scene->layer(scene_enum::SCENE_BG).add<game::bg_scene>()),
      touch_scene(leaving, scene->layer(scene_enum::SCENE_TOUCH).add<game::touch_scene>(field)),
      ui_scene(leaving, scene->layer(scene_enum::SCENE_UI).add<game::ui_scene>(field)),
      effect_scene(leaving, scene->layer(scene_enum::SCENE_EFFECT).add<game::effect_scene>()),
      monster_list(leaving, scene->layer(scene_enum::SCENE_CHARACTER).add<obj::monster_list>(*effect_scene)),
      touch_obj_list(leaving, scene->layer(scene_enum::SCENE_TOUCH_OBJ).add<obj::touch_obj_list>()),
      reward_list(leaving, scene->layer(scene_enum::SCENE_REWARD).add<obj::reward_list>([&field](int reward_type) {
        // Must not run during construction, since field.ui_scene() goes through parts_, which has
        // no value until this constructor is done. Asking at each call also finds the counter
        // where it is now.
        return counter_position(field.ui_scene().stat(), reward_type);
      })),
      txt_debug(leaving,
                conf::is_debug() ? ui::init_text(field, {.box = {0, 0, enums::WIDTH(), 100}, .size = 40}) : nullptr) {}

// Defined here because the header only forward declares the types of the parts.
stage_field::parts::~parts() = default;

void stage_field::build() {
  parts_.emplace(*this);
  // Until the first background is in.
  visible = false;
  // show turns back while check_loading is true, so the load is completed first.
  complete_load();
  show();
}

void stage_field::show() {
  // Filled connections mean that the field is already running, so a second call does not start it
  // twice.
  if (!listening_.empty() || check_loading()) return;
  // Keeps the time spent on building out of the first frame.
  game_manager::getInstance().reset_time();
  listen();
  listening_.push_back(display_tree::getInstance().on_frame([this] { update(); }));
  start_game();
  // The help on digits opens only on coming straight from the prologue.
  if (stage_manager::getInstance().prev_stage_id() == stage_enum::ID_PROLOGUE) {
    front_end::get().show_popup(popup_enums::POPUP_DIGIT_HELP);
  }
}

void stage_field::hide() {
  if (!is_built()) return;
  // The states are left while the parts still exist. The connections and timers go next, so that
  // no callback reaches a part that has been destroyed.
  state_machine().reset();
  listening_.clear();
  timeout_obj_.clear();
  prize_timeout_.clear();
  visible = false;
  ui_scene().set_visible_ui(false);
  // Has to be on before the next line, as the parts are handed this flag for their own teardown.
  parts_->leaving.is_on = true;
  parts_.reset();
  brain_.clear();
  reset_load();
}

void stage_field::start_game() {
  // The background calls for the start again once its picture is in. Until then a new field shows nothing, and one
  // that has played shows the last run's picture.
  if (!set_bg(logic::stage_data::stage_data_manager::getInstance().current_stage())) return;

  visible = true;
  // With no stage left, reset has already changed to the ending, so nothing of the field is
  // touched after it.
  if (!reset()) return;
  ui_scene().set_visible_ui(true);
  play_bgm();
  brain_.set_start_game_state();
}

bool stage_field::reset() {
  // Going idle first keeps the old state from acting on monsters that are about to be cleared.
  state_machine().change_state(state_idle);
  set_pause(false);
  monster_list().clear();
  reward_list().land();
  touch_obj_list().reset();
  bg_scene().reset();
  // The answer is kept until the end, because show_ending leaves the field and the HUD could not
  // be reset after that.
  const bool has_stage = game_data().reset();
  ui_scene().reset();
  ui_scene().refresh_position();
  if (!has_stage) show_ending();
  return has_stage;
}

void stage_field::show_ending() {
  state_machine().change_state(state_idle);
  stage_manager::getInstance().change_stage(stage_enum::ID_ENDING);
}

bool stage_field::set_bg(int stage) { return bg_scene().bg().set_bg(stage); }

void stage_field::update() {
  // Game speed is applied once for everything below: at speed 2 a frame of 16 counts as 32.
  const double elapsed =
      game_manager::getInstance().elapsed_time() * logic::game::save_data::getInstance().game_speed();
  // A pause holds the item and skill timers as well as the fight.
  if (is_pause() || elapsed == 0) return;
  // Items and skills move on before the states, so the blows of this frame see their new
  // condition.
  logic::item::item_info_manager::getInstance().update(elapsed);
  logic::skill::skill_info_manager::getInstance().update(elapsed);
  state_machine().update(elapsed);
}

// Called by the states, so the background, the monsters and the touch objects stand still in a
// state that leaves it out.
void stage_field::update_game(double elapsed) {
  bg_scene().update();
  monster_list().update(elapsed);
  update_touch_obj(elapsed);
}

// Also open to the states by itself, to move the touch objects while the rest stands still.
void stage_field::update_touch_obj(double elapsed) { touch_obj_list().update(elapsed); }

void stage_field::dps_attack() {
  obj::live_monster* const target = monster_list().monster();
  // A blow that finds no monster is lost and not saved for the next.
  if (!target) return;
  const bool may_be_critical = logic::item::item_info_manager::getInstance().is_using(logic::item::item_enum::TYPE_2);
  // Each call deals the whole dps value, so the caller sets the pace.
  target->hurt({.damage = logic::user::user_data::getInstance().dps(), .may_be_critical = may_be_critical});
}

void stage_field::refresh_monster_info() {
  const obj::live_monster* const shown = monster_list().monster();
  // With no monster the caption is left as it was.
  if (!shown) return;
  auto& caption = ui_scene().monster_info();
  caption.set_info(shown->record().name(), shown->lv(), game_data().is_boss_appear_phase(),
                   game_data().is_special_boss_phase());
  caption.show();
}

// The dragon stage matters only in the special boss phase. Outside that phase it has the normal
// music too.
void stage_field::play_bgm() {
  const sound_enum::bgm boss_music =
      game_data().is_dragon_stage() ? sound_enum::BGM_FINAL_BATTLE : sound_enum::BGM_BIG_BOSS;
  sound_manager::getInstance().play_bgm(game_data().is_special_boss_phase() ? boss_music : sound_enum::BGM_NORMAL);
}

}  // namespace qm::stages::game
