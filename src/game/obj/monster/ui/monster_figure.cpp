/*
 * Shows a monster as a shadow and an animated body, and loads and releases the body's skeleton.
 * The shadow is made at construction, while the load begins when the figure joins the display.
 * Once the body is in place, the derived class hears of it through on_loaded. The record is held
 * by reference and must outlive the figure.
 */
#include "game/obj/monster/ui/monster_figure.hpp"

#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"
#include "game/conf.hpp"
#include "game/obj/monster/data/monster_enum.hpp"
#include "game/obj/monster/data/monster_manager.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::obj {

using namespace monster::data;

monster_figure::monster_figure(const monster_data& record) : record_(record) {
  shadow_ = ui::init_img(*this, monster_enum::shadow_tex_name(record.shadow_index));
  if (!shadow_) return;
  // The shadow is centred on the box's bottom edge, then shifted by the record. In a box 200 wide
  // and 300 high, a shadow of 80 by 40 starts at 60, 280 before the shift.
  shadow_->set_position((record.offset_width - shadow_->width()) / 2 + record.shadow_offset_x,
                        record.offset_height - shadow_->height() / 2 + record.shadow_offset_y);
}

bool monster_figure::is_dragon() const { return monster_enum::is_dragon_type(index()); }

point monster_figure::reward_pos() const {
  constexpr double ABOVE_SHADOW = 30;
  // Without a shadow, the drops come from the middle of the box's bottom edge.
  if (!shadow_) return {center().x, y + height()};
  return {x + shadow_->x + shadow_->width() / 2, y + shadow_->y - ABOVE_SHADOW};
}

void monster_figure::play_dead_sound() const {
  const monster_manager& rules = monster_manager::getInstance();
  if (const auto sound = rules.get_dead_sound_index(record_.sound_index)) {
    sound_manager::getInstance().play_effect(*sound, rules.get_dead_sound_volumn(record_.sound_index));
  }
}

void monster_figure::on_added_to_display() {
  // Subscribed before the load starts, because a load that completes at once would otherwise go
  // unheard.
  loading_ = holder_.on(ui::armature_set::EVENT_LOADED, [this](const ptr<armature>& clip) {
    // Moves the skeleton so that the corner of its logical box falls on the figure's origin.
    clip->set_position(-record_.offset_x, -record_.offset_y);
    add_child(clip);
    on_loaded();
  });
  holder_.init_using_loader(url(), record_.filename, [this](const std::string& failed) { on_load_failed(failed); });
}

void monster_figure::clear() {
  kill_tweens();
  body_.clear();
  holder_.clear();
  // A browser would have to fetch the file again; elsewhere only the monster at hand takes up memory.
  if (!conf::is_web()) skeleton_factory::getInstance().remove_data(url(), record_.filename);
}

std::string monster_figure::url() const { return skeleton_url("monster", record_.filename); }

}  // namespace qm::obj
