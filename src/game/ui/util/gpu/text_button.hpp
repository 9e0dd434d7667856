#pragma once

#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {

struct text_button_options {
  double x = 0, y = 0;
  std::string caption;
  /// When empty: the face, less its rim and lip.
  rect caption_box;
  double size = 21;
  std::uint32_t color = WHITE;
  text_shadow shadow = make_drop_shadow();
  texture disabled;
  bool bounces = true;
  bool touchable_caption = false;
  int add_order = sprite::ON_TOP;
};

/// The game's captioned button. Its face darkens while pressed, and face and caption bounce together at a click.
class text_button : public sprite {
 public:
  /// Throws without a callback.
  text_button(texture face, callback on_click, const text_button_options& options);

  /// Also takes up the body font of the current language.
  void set_text(std::string_view caption) { write(*caption_, caption); }
  /// False for an empty one.
  bool set_texture(texture face);
  void set_enabled(bool enabled) { button_->enabled = enabled; }
  bool enabled() const { return button_->enabled; }

  text_field& caption() { return *caption_; }
  button& face() { return *button_; }

  rect local_bounds() const override { return button_->local_bounds(); }
  /// From now on it calls nobody.
  void clear();

 private:
  void click();

  callback on_click_;
  bool bounces_;
  ptr<button> button_;
  ptr<text_field> caption_;
  connection caption_touches_;
};

ptr<text_button> init_text_btn(sprite& parent, texture face, callback on_click, const text_button_options& options);

}  // namespace qm::ui
