/*
 * Passes requests on to a holder that it does not own, and answers false to all of them once clear
 * has cut the link.
 */
#include "game/obj/unit/body_abstract.hpp"

namespace qm::obj::unit {

body_abstract::body_abstract(ui::armature_base_set& holder, ani_callback on_ani_complete) : holder_(&holder) {
  if (on_ani_complete) completions_ = holder.on(ui::armature_base_set::EVENT_ANI_COMPLETE, std::move(on_ani_complete));
}

bool body_abstract::set_texture(std::string_view bone_name, std::string_view texture_name) {
  armature* figure = holder_ ? holder_->armatureClip().get() : nullptr;
  if (!figure || !figure->has_bone(bone_name)) return false;

  const texture part = figure->atlas() ? figure->atlas()->get_texture("parts/" + std::string(texture_name)) : texture();
  // A missing atlas counts as a missing part. The bone is then hidden but keeps its old picture,
  // and a later call with a known part shows it again.
  figure->set_bone_visible(bone_name, static_cast<bool>(part));
  return part ? figure->set_bone_picture(bone_name, part) : texture_name.empty();
}

void body_abstract::clear() {
  completions_.cancel();
  holder_ = nullptr;
}

}  // namespace qm::obj::unit
