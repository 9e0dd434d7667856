#pragma once

#include "engine/display/sprite.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// Bottom to top, the same in both stacks.
enum class layer_enum : unsigned {
  LAYER_STAGE,
  LAYER_POPUP,
  LAYER_POPUP_DEPTH1,
  LAYER_POPUP_DEPTH2,
  LAYER_POPUP_DEPTH3,
  LAYER_POPUP_DEPTH4,
  LAYER_POPUP_STAT,
  LAYER_TUTORIAL_MASK,
  LAYER_TUTORIAL,
  LAYER_HELP,
  LAYER_LOADING,
  LAYER_LOADING_TUTO,
  LAYER_ERROR_POPUP,
  LAYER_COMMON_POPUP,
  MAX_LAYER,
  START_LAYER = LAYER_STAGE,
};

/// Fourteen layers on a root of the display tree, scaled so that all on them is laid out in design units.
class layer_stack {
 public:
  /// Both refuse null and an id that is no layer.
  bool add_obj(layer_enum id, ptr<display_object> object, int index = sprite::ON_TOP);
  bool remove_obj(layer_enum id, const ptr<display_object>& object);

  /// Its coordinates are design units: `root().global_to_local(finger.position)`.
  sprite& root() const { return *root_; }

 protected:
  explicit layer_stack(sprite& parent);

 private:
  ptr<sprite> root_;
  std::vector<ptr<sprite>> layers_;
};

/// The stack that carries nearly everything.
class layer_manager : public layer_stack, public singleton<layer_manager> {
 public:
  /// The touch gate of the whole stack. It stays shut while a classic popup shows.
  void set_touchable(bool touchable);
  bool touchable() const;

 private:
  friend singleton;
  layer_manager();
};

/// The stack of the classic popups, drawn above the other.
class classic_layer_manager : public layer_stack, public singleton<classic_layer_manager> {
  friend singleton;
  classic_layer_manager();
};

}  // namespace qm
