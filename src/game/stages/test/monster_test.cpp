/*
 * Places a monster figure in the play region, plays its entrance and tells listeners when its
 * death animation has ended.
 */
#include "game/stages/test/monster_test.hpp"

#include "engine/runtime/tween.hpp"
#include "game/logic/enums.hpp"
#include "game/obj/monster/data/monster_enum.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/util/util.hpp"

namespace qm::stages {

monster_test::monster_test(const obj::monster::data::monster_data& record) : monster_figure(record) {
  touchable = false;
  // The final dragon stands flush with the right edge: 300 wide on a screen of 960, it starts at
  // 660. Others are centred.
  x = is_final_dragon() ? enums::WIDTH() - width() : ui::calc_play_region_center_x(width());
  y = ui::calc_play_region_center_y(height());
}

void monster_test::appear() {
  ani_appear();
  if (is_final_dragon()) sound_manager::getInstance().play_effect(sound_enum::SOUND_APPEAR_DRAGON);
}

void monster_test::hide_effect(std::function<void()> on_hidden) {
  constexpr double FADE_SEC = 0.5;
  play(tween(FADE_SEC).to(alpha, 0).then(std::move(on_hidden)));
}

bool monster_test::is_final_dragon() const { return index() == obj::monster::data::monster_enum::INDEX_DRAGON; }

void monster_test::on_ani_complete(std::string_view name) {
  // Death is the one animation that does not fall back to idling.
  if (name == ANI_NAME_DEAD) return dispatch(EVENT_CLEAR);
  ani_idle();
}

}  // namespace qm::stages
