/*
 * Shows one monster at a time over a background picture and lets the user try its animations.
 * Loading the picture builds the scene and then shows it; from then on the controller's events
 * drive everything, each handled by one method here. The monster is replaced through
 * make_monster() and release_monster(), which also keep its death subscription in step with it.
 * hide() takes down what build() set up.
 */
#include "game/stages/test/stage_test.hpp"

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/enums.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/test/test_controller.hpp"
#include "game/ui/util/util.hpp"

namespace qm::stages {

void stage_test::init() {
  set_scale(1);
  ui::set_origin_scale3(*this);
  loading_ = file_loader::getInstance().load_texture(enums::cached_image("full_img/game/1.jpg"),
                                                     [this](const texture& background) {
                                                       build(background);
                                                       complete_load();
                                                       show();
                                                     });
}

void stage_test::build(const texture& background) {
  ui::cover(*add<image>(background), enums::WIDTH(), enums::HEIGHT());
  const auto controller = add<test_controller>();
  effects_ = add<game::skeleton_effect>();
  listening_ = {controller->on(test_controller::EVENT_ANI_APPEAR, [this] { appear(); }),
                controller->on(test_controller::EVENT_ANI_LEFT_HIT, [this] { hit(true); }),
                controller->on(test_controller::EVENT_ANI_RIGHT_HIT, [this] { hit(false); }),
                controller->on(test_controller::EVENT_DEAD_MONSTER, [this] { kill(); }),
                controller->on(test_controller::EVENT_SELECT_MONSTER, [this](int index) { make_monster(index); })};
}

void stage_test::show() {
  // While check_loading() holds, no monster is made. The load callback in init() calls show()
  // again after complete_load().
  if (check_loading()) return;
  make_monster(0);
  visible = true;
}

void stage_test::hide() {
  // Cancelled first, so that a picture arriving late cannot build the scene after it was hidden.
  loading_.cancel();
  listening_.clear();
  release_monster();
  effects_.reset();
  remove_children();
  reset_load();
  visible = false;
}

void stage_test::make_monster(int index) {
  constexpr int ABOVE_BACKGROUND = 1;
  // The old monster goes before the lookup, so an index without a record leaves the stage empty
  // and monster_index_ as it was.
  release_monster();
  const auto* record = obj::monster::data::local_data::getInstance().get_data_using_index(index);
  if (!record) return;
  monster_index_ = index;
  monster_ = std::make_shared<monster_test>(*record);
  monster_died_ = monster_->on(monster_test::EVENT_CLEAR, [this] { fade_out_monster(); });
  add_child(monster_, ABOVE_BACKGROUND);
}

void stage_test::release_monster() {
  // The subscription goes before the monster is cleared, so that nothing it dispatches on the way
  // out can start another fade.
  monster_died_.cancel();
  if (monster_) monster_->clear();
  discard(monster_);
}

// After a death has faded out there is no monster, so the last index that had a record is made
// again. The new monster appears by itself once it has loaded.
void stage_test::appear() { monster_ ? monster_->appear() : make_monster(monster_index_); }

void stage_test::hit(bool on_left) {
  if (!monster_) return;
  on_left ? monster_->ani_left_hit() : monster_->ani_right_hit();
  sound_manager::getInstance().play_effect(sound_enum::SOUND_HIT_NORMAL);
  effects_->make(game::effect_enum::TYPE_TOUCH_ATTACK, monster_->center());
}

void stage_test::kill() {
  if (!monster_) return;
  monster_->play_dead_sound();
  monster_->ani_dead();
}

// Reached through EVENT_CLEAR, after the dying that kill() started. The monster stays held while
// it fades, and is released only when hide_effect() reports back.
void stage_test::fade_out_monster() {
  effects_->make(game::effect_enum::TYPE_DEAD, monster_->center());
  monster_->hide_effect([this] { release_monster(); });
}

}  // namespace qm::stages
