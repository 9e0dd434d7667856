/*
 * Builds the images, buttons, text fields and list viewports of the interface. The overloads that
 * take a name or a bitmap only find a texture and pass it to the builder that takes one, which
 * checks it, applies the defaults and attaches the object last. Captions are likewise built
 * through init_text(). The remaining helpers rewrite text in the current font, read touches and
 * add up positions.
 */
#include "game/ui/util/gpu/util.hpp"

#include "game/conf.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/ui/util/gpu/scale9_image.hpp"
#include "game/ui/util/gpu/touch_image.hpp"

namespace qm::ui {
namespace {

// Nearest sampling reads one texel where bilinear blends four, so low-spec devices get the cheaper
// one.
sampling device_sampling() { return conf::is_low_spec() ? sampling::nearest : sampling::bilinear; }

// A missing atlas becomes an empty texture, which the builders answer with null, so their callers
// need not check the atlas first.
texture find_texture(const ptr<texture_atlas>& atlas, std::string_view name) {
  return atlas ? atlas->get_texture(name) : texture();
}

}  // namespace

ptr<image> init_img(sprite& parent, std::string_view name, const image_options& options) {
  return init_img_using_texture(parent, ingame_texture(name), options);
}

ptr<image> init_img(sprite& parent, const ptr<texture_atlas>& atlas, std::string_view name,
                    const image_options& options) {
  return init_img_using_texture(parent, find_texture(atlas, name), options);
}

ptr<image> init_img_using_bitmap(sprite& parent, const bitmap& picture, const image_options& options) {
  return init_img_using_texture(parent, texture::from_bitmap(picture), options);
}

ptr<image> init_img_using_texture(sprite& parent, texture shown, const image_options& options) {
  if (!shown) return nullptr;
  const ptr<image> made = options.bounces ? std::make_shared<touch_image>() : std::make_shared<image>();
  made->set_texture(std::move(shown));
  made->set_position(options.x, options.y);
  // A touch_image bounces from its own touch listener, so it must be touchable for the bounce to
  // work.
  made->touchable = options.bounces;
  made->smoothing = device_sampling();
  parent.add_child(made, options.add_order);
  return made;
}

ptr<image> init_rect(sprite& parent, const rect& area, std::uint32_t color, double alpha) {
  // The white texture is stretched to the area and coloured through the image, so a rectangle
  // needs no picture of its own.
  auto made = parent.add<image>(texture::white());
  made->set_position(area.x, area.y);
  made->set_size(area.width, area.height);
  made->color = color;
  made->alpha = alpha;
  return made;
}

ptr<scale9_image> init_scale9_img(sprite& parent, const texture& shown, const rect& area, const rect& grid,
                                  int add_order) {
  if (!shown) return nullptr;
  auto made = std::make_shared<scale9_image>(shown, grid);
  made->set_position(area.x, area.y);
  made->set_size(area.width, area.height);
  made->touchable = false;
  // The pieces are separate images, so the sampling goes through set_smoothing(), which hands it
  // to each of them.
  made->set_smoothing(device_sampling());
  parent.add_child(made, add_order);
  return made;
}

ptr<button> init_btn(sprite& parent, std::string_view name, callback on_click, const button_options& options) {
  return init_btn_using_texture(parent, ingame_texture(name), std::move(on_click), options);
}

ptr<button> init_btn(sprite& parent, const ptr<texture_atlas>& atlas, std::string_view name, callback on_click,
                     const button_options& options) {
  return init_btn_using_texture(parent, find_texture(atlas, name), std::move(on_click), options);
}

ptr<button> init_btn_using_texture(sprite& parent, texture up, callback on_click, const button_options& options) {
  if (!up || !on_click) return nullptr;
  auto made = std::make_shared<button>(std::move(up), options.down);
  made->set_callback(std::move(on_click));
  made->set_position(options.x, options.y);
  // Only shrink keeps the button's own pressed scale. Both darken and none fix it at 1, and darken
  // then adds the filter, so none shows neither effect.
  if (options.pressed != press_look::shrink) made->scale_when_down = 1;
  if (options.pressed == press_look::darken) made->filter_when_down = make_btn_down_filter();
  made->disabled_state = options.disabled;
  // Without a disabled texture the button keeps its own fading, which is then what marks it as
  // disabled.
  if (options.disabled) made->alpha_when_disabled = 1;
  parent.add_child(made, options.add_order);
  return made;
}

color_matrix make_btn_down_filter() { return color_matrix::brightness(-0.35F); }

ptr<text_field> init_text(sprite& parent, const text_options& options) {
  auto made = parent.add<text_field>(options.box.width, options.box.height,
                                     options.font.empty() ? "Verdana" : options.font, options.size, options.color);
  made->set_position(options.box.x, options.box.y);
  made->set_align(options.align, options.valign);
  made->set_auto_scale(true);
  made->set_shadow(options.shadow);
  made->set_text(options.text);
  made->touchable = false;
  return made;
}

ptr<text_field> init_caption(sprite& parent, const rect& box, double size, std::uint32_t color) {
  // No font is named, so the default in text_options asks font_finder for it anew at each call.
  return init_text(parent, {.box = box,
                            .size = size,
                            .color = color,
                            .align = h_align::center,
                            .valign = v_align::center,
                            .shadow = make_drop_shadow()});
}

// The font is looked up at each call, so a field made before a change of language catches up at
// its next write.
void write(text_field& field, std::string_view text) {
  field.set_font(font_finder::string_font_gpu());
  field.set_text(text);
}

void write_aligned(text_field& field, std::string_view text) {
  write(field, text);
  lang_manager::getInstance().set_halign(field);
}

ptr<sprite> make_list_bg(sprite& parent, const rect& area, double bg_alpha, std::uint32_t bg_color) {
  auto viewport = parent.add<sprite>();
  viewport->set_position(area.x, area.y);
  // The clip is in the viewport's own coordinates, already moved to the area, so it starts at 0,
  // 0. The rectangle fills that same clip and so catches touches in the gaps between rows.
  viewport->clip = rect{0, 0, area.width, area.height};
  init_rect(*viewport, *viewport->clip, bg_color, bg_alpha);
  return viewport;
}

// The walk starts with the object itself and stops after the ancestor that has no parent: (5, 5)
// inside (10, 20) inside (0, 0) gives (15, 25).
point get_root_pos(const display_object& object) {
  point sum;
  for (const display_object* each = &object; each; each = each->parent()) sum = {sum.x + each->x, sum.y + each->y};
  return sum;
}

bool is_touch_began(touch_event touches) {
  return std::any_of(touches.begin(), touches.end(),
                     [](const touch& each) { return each.phase == touch_phase::began; });
}

// One finger is enough, even while others are still down.
bool is_touch_ended(touch_event touches) {
  return std::any_of(touches.begin(), touches.end(),
                     [](const touch& each) { return each.phase == touch_phase::ended && !each.cancelled; });
}

void draw_test_rect(sprite& parent, const rect& area) {
  const rect inside{area.x - parent.x, area.y - parent.y, area.width / parent.scale_x, area.height / parent.scale_y};
  // init_rect() leaves its image touchable; this turns it off, so the shade does not take touches
  // meant for what it covers.
  init_rect(parent, inside, 0, 0.3)->touchable = false;
}

}  // namespace qm::ui
