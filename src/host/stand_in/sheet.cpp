/*
 * Builds a panel that lies over the game until it is answered. The constructor lays out the
 * backdrop, the panel and its title; `open` claims the back key and hangs the sheet on the overlay
 * root. Buttons and the back key all end in `close`, which undoes both steps and then tells the
 * listener. Pictures load separately and appear once they are decoded.
 */
#include "host/stand_in/sheet.hpp"

#include "engine/display/button.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/tween.hpp"
#include "host/stand_in/rounded_box.hpp"

namespace qm::stand_in {
namespace {

constexpr double OUTLINE = 4;
constexpr double LIP = 8;
constexpr double FRAME = 18;
constexpr double OPEN_SECONDS = 0.25;
constexpr std::uint32_t NIGHT = 0x150B1F;

rect inset(const rect& area, double by) {
  return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

}  // namespace

sheet::sheet(const std::string& title, double width, double height, double backdrop_alpha) {
  set_scale(display_tree::getInstance().pixels_per_unit);
  // The sheet's own scale turns units into pixels, so the screen is measured back: 1080 pixels at
  // a scale of 1.5 are 720 units.
  const rect screen{0, 0, device().screen_width / scale_x, device().screen_height / scale_y};

  const auto backdrop = add<image>(texture::white());
  backdrop->color = NIGHT;
  backdrop->set_size(screen.width, screen.height);
  backdrop->alpha = 0;
  backdrop->play(tween(OPEN_SECONDS).to(backdrop->alpha, backdrop_alpha));

  panel_ = add<sprite>();
  // With the pivot in the middle the panel grows from its centre, while its children still count
  // from the top left.
  panel_->pivot_x = width / 2;
  panel_->pivot_y = height / 2;
  // The title plate reaches 26 above the panel, so moving down by about half of that centres the
  // two together.
  panel_->set_position(screen.center().x, screen.center().y + 12);
  panel_->set_scale(0.8);
  panel_->play(tween(OPEN_SECONDS, easing::back_out).to(panel_->scale_x, 1).to(panel_->scale_y, 1));

  add_slab(*panel_, {0, 0, width, height}, 30, WOOD);
  add_slab(*panel_, {FRAME, FRAME, width - 2 * FRAME, height - 2 * FRAME - LIP / 2}, 18, PAPER);
  const rect plate{width / 2 - 160, -26, 320, 66};
  add_slab(*panel_, plate, 22, GOLD);
  add_text(*panel_, title, {plate.x + 16, plate.y + 6, plate.width - 32, 50}, 30, WHITE);
}

void sheet::open(ending on_closed) {
  on_closed_ = std::move(on_closed);
  back_key_ = runtime::current().capture_back_key([this] { close(false); });
  // The sheet must already be held by a shared pointer here, so this cannot move into the
  // constructor.
  display_tree::getInstance().overlay_root().add_child(shared_from_this());
}

void sheet::close(bool is_accepted) {
  // A sheet that was never opened or is already closed has no parent. It leaves its parent before
  // the listener is called, so a `close` made from there stops here too.
  if (!parent()) return;
  back_key_.cancel();
  kill_tweens();
  remove_from_parent();
  if (on_closed_) on_closed_(is_accepted);
}

void sheet::add_slab(sprite& parent, const rect& area, double radius, const paint& material) {
  const rect inner = inset(area, OUTLINE);
  parent.add<rounded_box>(area, radius, INK);
  parent.add<rounded_box>(inner, radius - OUTLINE, material.shade);
  parent.add<rounded_box>(rect{inner.x, inner.y, inner.width, inner.height - LIP}, radius - OUTLINE, material.base);
  parent.add<rounded_box>(rect{area.x + radius, inner.y + 4, area.width - 2 * radius, 5}, 2.5, material.gloss);
}

ptr<text_field> sheet::add_text(sprite& parent, const std::string& text, const rect& area, double size,
                                std::uint32_t color, h_align align) {
  const auto field = parent.add<text_field>(area.width, area.height, "qm", size, color);
  field->set_position(area.x, area.y);
  field->set_align(align, v_align::center);
  field->set_auto_scale(true);
  if (color == WHITE) field->set_shadow({.outline = 3, .color = INK});
  field->set_text(text);
  return field;
}

void sheet::add_button(const std::string& caption, point top_left, const paint& material, bool accepts) {
  const rect face{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};
  const auto added = panel_->add<button>(texture().part(face));
  added->set_position(top_left.x, top_left.y);
  add_slab(*added, face, 18, material);
  // The caption's area runs from 6 to 52, so its middle is at 29 and not at 31, which allows for
  // the lip below.
  add_text(*added, caption, {10, 6, face.width - 20, face.height - 16}, 26, WHITE);
  added->set_callback([this, accepts] { close(accepts); });
}

ptr<sprite> sheet::add_picture(const std::string& url, const rect& area) {
  const auto window = panel_->add<sprite>();
  window->clip = area;
  const auto holder = window->add<sprite>();
  // The holder's origin is the middle of the area and the picture is centred on it, so turning the
  // holder keeps the picture in place. The clip sits on the window and does not turn along.
  holder->set_position(area.center().x, area.center().y);

  const auto on_decoded = [holder, area](const std::optional<bitmap>& pixels) {
    if (!pixels) return;
    // The larger ratio fills the area and lets the rest be clipped: for 600 by 300 in an area of
    // 300 by 200 it is 0.667, which shows 400 by 200.
    const double scale = PICTURE_PIXELS_PER_UNIT * std::max(area.width / pixels->width, area.height / pixels->height);
    const auto shown = holder->add<image>(reduced_texture(*pixels, scale));
    shown->set_scale(scale);
    shown->set_position(-shown->width() / 2, -shown->height() / 2);
  };
  // Decoding starts only when the file has arrived. If either step yields nothing, the holder
  // stays empty; it is returned before the picture is there, so callers can animate it at once.
  loading_.push_back(host_ports().files.load(url, [this, on_decoded](std::optional<bytes> file) {
    if (file) loading_.push_back(host_ports().pictures.decode(std::move(*file), on_decoded));
  }));
  return holder;
}

}  // namespace qm::stand_in
