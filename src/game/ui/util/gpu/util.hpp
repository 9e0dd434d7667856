#pragma once

#include <string_view>

#include "engine/display/button.hpp"
#include "engine/display/text_field.hpp"
#include "game/common_lib/font/font_finder.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/ui/util/style.hpp"

/// The builders make one object with the game's defaults, place it and attach it; `discard` undoes any of them. They
/// give null, and attach nothing, when the picture or the callback is missing.
///
///     title_ = ui::init_text(*this, {.box = {0, 12, 200, 40}, .size = 30, .align = h_align::center, .text = "Hi"});
namespace qm::ui {

class scale9_image;

namespace art = embed_image_ingame_name;

using callback = std::function<void()>;

struct image_options {
  double x = 0, y = 0;
  int add_order = sprite::ON_TOP;
  /// Catches touches and bounces under them. Other images let touches through.
  bool bounces = false;
};

/// From the in-game atlas.
ptr<image> init_img(sprite& parent, std::string_view name, const image_options& options = {});
ptr<image> init_img(sprite& parent, const ptr<texture_atlas>& atlas, std::string_view name,
                    const image_options& options = {});
ptr<image> init_img_using_bitmap(sprite& parent, const bitmap& picture, const image_options& options = {});
ptr<image> init_img_using_texture(sprite& parent, texture shown, const image_options& options = {});
/// A touchable rectangle of one colour.
ptr<image> init_rect(sprite& parent, const rect& area, std::uint32_t color, double alpha);
/// `grid` is the part of the picture that stretches.
ptr<scale9_image> init_scale9_img(sprite& parent, const texture& shown, const rect& area, const rect& grid,
                                  int add_order = sprite::ON_TOP);

enum class press_look { darken, shrink, none };

struct button_options {
  double x = 0, y = 0;
  press_look pressed = press_look::darken;
  texture down;
  /// Drawn fully opaque, in place of the faded up face.
  texture disabled;
  int add_order = sprite::ON_TOP;
};

/// From the in-game atlas.
ptr<button> init_btn(sprite& parent, std::string_view name, callback on_click, const button_options& options = {});
ptr<button> init_btn(sprite& parent, const ptr<texture_atlas>& atlas, std::string_view name, callback on_click,
                     const button_options& options = {});
ptr<button> init_btn_using_texture(sprite& parent, texture up, callback on_click, const button_options& options = {});
color_matrix make_btn_down_filter();

struct text_options {
  rect box;
  double size = 20;
  std::uint32_t color = WHITE;
  std::string font = font_finder::string_font_gpu();
  h_align align = h_align::left;
  v_align valign = v_align::top;
  text_shadow shadow;
  std::string text;
};

/// The text lets touches through and shrinks to fit its box.
ptr<text_field> init_text(sprite& parent, const text_options& options);
/// One line or more in the middle of a box, outlined so that it reads on any picture.
ptr<text_field> init_caption(sprite& parent, const rect& box, double size, std::uint32_t color = WHITE);
/// Sets a text together with the body font, which changes with the language.
void write(text_field& field, std::string_view text);
/// The same for running text, which also begins on the language's side.
void write_aligned(text_field& field, std::string_view text);

/// The viewport of a list: clipped to `area`, and touchable all over.
ptr<sprite> make_list_bg(sprite& parent, const rect& area, double bg_alpha = 0.01, std::uint32_t bg_color = 0);

/// Clears a widget, so that nothing calls it back for the rest of the frame, and discards it. Does nothing for null.
template <class Widget>
void clear_widget(ptr<Widget>& widget) {
  if (widget) widget->clear();
  discard(widget);
}

/// Whether the parts of one whole are being torn down, so that each is cleared and taken off the screen, or only let go
/// of, as when the game ends and what they would call back may be gone.
struct teardown {
  bool is_on = false;
};

/// A widget that its owner has built and keeps for its own. In a teardown it is cleared, when it can be, and discarded.
template <class Widget>
class part {
 public:
  part(const teardown& whole, ptr<Widget> made) : whole_(whole), made_(std::move(made)) {}
  part(const part&) = delete;
  part& operator=(const part&) = delete;
  ~part() {
    if (!whole_.is_on) return;
    if constexpr (requires(Widget & widget) { widget.clear(); }) {
      clear_widget(made_);
    } else {
      discard(made_);
    }
  }

  Widget& operator*() const { return *made_; }
  Widget* operator->() const { return made_.get(); }
  explicit operator bool() const { return made_ != nullptr; }

 private:
  const teardown& whole_;
  ptr<Widget> made_;
};

/// The sum of the positions of the object and all its ancestors; scales play no part.
point get_root_pos(const display_object& object);
bool is_touch_began(touch_event touches);
/// Whether a finger lifted; a cancelled touch did not.
bool is_touch_ended(touch_event touches);
/// An aid to layout: shades a rectangle, given in the coordinates in which the parent stands.
void draw_test_rect(sprite& parent, const rect& area);

}  // namespace qm::ui
