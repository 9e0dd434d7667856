#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"
#include "game/logic/game/popup_enums.hpp"
#include "game/ui/tween/tween_alpha.hpp"

namespace qm::ui::popup {

class Ipopup {
 public:
  virtual ~Ipopup() = default;

  virtual bool show(const popup_arg& arg = {}) = 0;
  virtual bool hide(bool use_tween = true, bool need_change_touch_state = true) = 0;
};

/// A window of the classic display list. While it shows, nothing of the other list can be touched; a click beside its
/// content closes it.
class popup : public sprite, public Ipopup {
 public:
  static constexpr double TWEEN_DURATION = 0.5;

  popup(bool need_bg, bool use_tween, bool is_add_showing_count = true);

  /// False while it has no content.
  bool show(const popup_arg& arg = {}) override;
  /// False when it is not visible, or closing already.
  bool hide(bool use_tween = true, bool need_change_touch_state = true) override;
  virtual void clear();

  bool is_blocking() const { return visible && is_add_showing_count_; }

 protected:
  /// Takes `content` for its own and centres it. With `use_btn`, a close button that juts out is not measured.
  /// False for null.
  bool set_mc_rect(ptr<display_object> content, bool use_btn, point offset = {});

 private:
  void finish_hide(bool need_change_touch_state);

  ptr<display_object> mc_;
  bool use_tween_;
  bool is_add_showing_count_;
  rect mc_rect_;
  tween_alpha fade_{*this, {.duration = TWEEN_DURATION}};
  connection clicks_;
};

}  // namespace qm::ui::popup
