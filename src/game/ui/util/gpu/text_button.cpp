/*
 * Joins a button and a caption into one sprite with a single click path. A click on the face, or a
 * touch that ends on a touchable caption, reaches click(), which starts the bounce and then runs
 * the callback. Once clear() has dropped the callback, click() returns early.
 */
#include "game/ui/util/gpu/text_button.hpp"

#include <stdexcept>

#include "game/ui/tween/tween_button.hpp"

namespace qm::ui {
namespace {

// A face of 100 by 50 gives {11, 6, 78, 32}.
rect inside_rim(const texture& face) {
  constexpr double SIDE = 11, TOP = 6, LIP = 12;
  return {SIDE, TOP, face.width() - 2 * SIDE, face.height() - TOP - LIP};
}

}  // namespace

text_button::text_button(texture face, callback on_click, const text_button_options& options)
    : on_click_(std::move(on_click)), bounces_(options.bounces) {
  if (!on_click_) throw std::invalid_argument("[text_button] callback is null");

  button_ = init_btn_using_texture(*this, face, [this] { click(); }, {.disabled = options.disabled});
  // Set even without a disabled texture, so a disabled button stays opaque either way.
  button_->alpha_when_disabled = 1;

  const rect box = options.caption_box.empty() ? inside_rim(face) : options.caption_box;
  caption_ = init_caption(*this, box, options.size, options.color);
  caption_->set_shadow(options.shadow);
  caption_->set_text(options.caption);
  if (options.touchable_caption) {
    caption_->touchable = true;
    caption_touches_ = caption_->on_touch([this](touch_event touches) {
      // This touch does not pass through button_, so its enabled flag has to be checked here.
      if (is_touch_ended(touches) && enabled()) click();
    });
  }
}

bool text_button::set_texture(texture face) {
  if (!face) return false;
  button_->up_state = std::move(face);
  return true;
}

void text_button::clear() {
  tween_button_manager::getInstance().remove(*this);
  on_click_ = nullptr;
}

void text_button::click() {
  // A copy, since the callback may clear this button.
  const callback on_click = on_click_;
  if (!on_click) return;
  // The bounce starts before the callback, so a clear() made inside the callback can still remove
  // it.
  if (bounces_) tween_button_manager::getInstance().add(*this);
  on_click();
}

ptr<text_button> init_text_btn(sprite& parent, texture face, callback on_click, const text_button_options& options) {
  // The constructor throws without a callback and needs a face, so both are checked before
  // anything is built.
  if (!face || !on_click) return nullptr;
  auto made = std::make_shared<text_button>(std::move(face), std::move(on_click), options);
  made->set_position(options.x, options.y);
  parent.add_child(made, options.add_order);
  return made;
}

}  // namespace qm::ui
