/*
 * Lays text out in a box and draws it, either with a bitmap font or as a picture from the label
 * cache. Setters only change `block_` and drop `fitted_`; the next draw or measurement calls
 * `fit`, which works out size and bounds once and keeps them. The picture is looked up later, in
 * `draw`, since it depends on the screen's scale as well.
 */
#include "engine/display/text_field.hpp"

#include <cmath>

#include "engine/display/bitmap_font.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/label_cache.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

constexpr int SMALLEST_SIZE = 4;

double block_height(double size, int lines) {
  return lines > 0 ? size * (TEXT_FIRST_LINE + (lines - 1) * TEXT_LINE_PITCH) : 0;
}

/// The share of the spare room that lies before the text.
template <class Align>
double lead_share(Align align) {
  // Enumerators 0, 1 and 2 give none, half and all of the spare room, so the order of the align
  // enums matters.
  return static_cast<int>(align) * 0.5;
}

}  // namespace

text_field::text_field(double box_width, double box_height, std::string font, double size, std::uint32_t color)
    : block_{.font = std::move(font), .size = size, .width = box_width, .color = color}, box_height_(box_height) {}

template <class Field, class Value>
void text_field::change(Field& field, const Value& value) {
  // Setting an equal value keeps the fit and its picture.
  if (field == value) return;
  field = value;
  fitted_.reset();
}

void text_field::set_text(std::string_view text) { change(block_.text, text); }
void text_field::set_font(std::string_view font) { change(block_.font, font); }
void text_field::set_font_size(double size) { change(block_.size, size); }
void text_field::set_color(std::uint32_t color) { change(block_.color, color); }
void text_field::set_shadow(const text_shadow& shadow) { change(block_.shadow, shadow); }
void text_field::set_auto_scale(bool auto_scale) { change(auto_scale_, auto_scale); }
void text_field::set_width(double value) { change(block_.width, value); }
void text_field::set_height(double value) { change(box_height_, value); }

void text_field::set_align(h_align horizontal, v_align vertical) {
  change(block_.align, horizontal);
  change(vertical_, vertical);
}

text_field::fitted& text_field::fit() const {
  if (fitted_) return *fitted_;
  fitted& result = fitted_.emplace(fitted{block_});
  // Empty text keeps zero bounds and the size that was asked for.
  if (block_.text.empty()) return result;

  // A bitmap font is used only if it can set the whole text; otherwise the host measures it.
  if (auto font = bitmap_fonts::getInstance().find(block_.font); font && font->can_set(block_.text)) {
    result.glyphs = std::move(font);
  }
  const auto measure_at = [&](double size) {
    // The size tried last stays in the result, so the chosen size must be measured last.
    result.block.size = size;
    if (result.glyphs) return text_metrics{result.glyphs->measure(block_.text, size), 1};
    return host_ports().text.measure(result.block);
  };
  const auto fits = [&](const text_metrics& set) {
    return set.width <= block_.width && block_height(result.block.size, set.lines) <= box_height_;
  };

  // No line taller than the box can fit, so the search need not start above that.
  const double tallest = std::max<double>(SMALLEST_SIZE, std::floor(box_height_ / TEXT_FIRST_LINE));
  text_metrics set = measure_at(auto_scale_ ? std::min(block_.size, tallest) : block_.size);
  if (auto_scale_ && !fits(set) && result.block.size > SMALLEST_SIZE) {
    // Halves the gap between a size taken to fit and one that does not. From 20, if 14 is the
    // largest that fits, it tries 12, 16, 14 and 15 and ends on 14. `SMALLEST_SIZE` is accepted
    // even if the text still overflows.
    int fitting = SMALLEST_SIZE, too_large = static_cast<int>(std::ceil(result.block.size));
    while (too_large - fitting > 1) {
      const int middle = (fitting + too_large) / 2;
      (fits(measure_at(middle)) ? fitting : too_large) = middle;
    }
    set = measure_at(fitting);
  }

  const double height = block_height(result.block.size, set.lines);
  // Text 120 wide, centred in a box of 200, starts at 80 * 0.5 = 40.
  result.bounds = {(block_.width - set.width) * lead_share(block_.align),
                   (box_height_ - height) * lead_share(vertical_), set.width, height};
  result.missing_glyphs = set.missing_glyphs;
  return result;
}

void text_field::draw(draw_list& list, const draw_state& state) {
  // Tested against the box before `fit`, so text outside the clip is not laid out.
  if (block_.text.empty() || state.transform.apply(local_bounds()).intersected(state.clip).empty()) return;
  fitted& set = fit();
  if (set.glyphs) return set.glyphs->draw(list, state, set.block, {set.bounds.x, set.bounds.y});

  const double pixels_per_unit = display_tree::getInstance().pixels_per_unit * list.zoom();
  label_cache& cache = label_cache::getInstance();
  auto shown = set.picture.lock();
  // The field holds its picture weakly, so it asks again when the label is gone or the scale has
  // changed.
  if (!shown || shown->pixels_per_unit != pixels_per_unit) set.picture = shown = cache.get(set.block, pixels_per_unit);
  cache.mark_used(*shown);

  draw_state in_pixels = state;
  matrix& m = in_pixels.transform;
  // The picture is measured in pixels: at 2 pixels per unit, 100 of them cover 50 units.
  m = m * matrix{1 / pixels_per_unit, 0, 0, 1 / pixels_per_unit, 0, set.bounds.y};
  // Text at its own size is sharp only on whole pixels.
  if (std::abs(m.a - 1) + std::abs(m.d - 1) < 1e-6) m.tx = std::round(m.tx), m.ty = std::round(m.ty);
  list.add(in_pixels, shown->picture, shown->offset);
}

}  // namespace qm
