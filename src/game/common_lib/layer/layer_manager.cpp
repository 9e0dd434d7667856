/*
 * Builds one sprite per layer under a scaled root and routes objects to them by id. The two
 * managers hang their stacks on different roots of the display tree, so the touch gate of
 * `layer_manager` does not close the classic popups.
 */
#include "game/common_lib/layer/layer_manager.hpp"

#include "engine/display/display_tree.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/front_end.hpp"

namespace qm {

layer_stack::layer_stack(sprite& parent) : root_(parent.add<sprite>()) {
  root_->set_scale(enums::RESOLUTION_RATIO());
  display_tree::getInstance().pixels_per_unit = enums::RESOLUTION_RATIO();
  layers_.resize(static_cast<std::size_t>(layer_enum::MAX_LAYER));
  // Added in the order of the enum, which puts later layers on top.
  for (auto& layer : layers_) layer = root_->add<sprite>();
}

bool layer_stack::add_obj(layer_enum id, ptr<display_object> object, int index) {
  if (!object || id >= layer_enum::MAX_LAYER) return false;
  layers_[static_cast<std::size_t>(id)]->add_child(std::move(object), index);
  return true;
}

bool layer_stack::remove_obj(layer_enum id, const ptr<display_object>& object) {
  return object && id < layer_enum::MAX_LAYER && layers_[static_cast<std::size_t>(id)]->remove_child(*object);
}

layer_manager::layer_manager() : layer_stack(display_tree::getInstance().root()) {}

void layer_manager::set_touchable(bool touchable) {
  // Only opening is refused. The request is dropped, not remembered, so it has to be repeated
  // after the popup has gone.
  if (touchable && front_end::get().is_classic_popup_showing()) return;
  root().touchable = touchable;
}

bool layer_manager::touchable() const { return root().touchable; }

classic_layer_manager::classic_layer_manager() : layer_stack(display_tree::getInstance().overlay_root()) {}

}  // namespace qm
