/*
 * Measures blocks of text and turns them into RGBA pictures. Both paths go through one typesetter,
 * made at the first block that needs it, whose single Pango layout breaks the text into lines at
 * the size `EM`. Measuring scales the line widths back to the block's size; rasterizing takes the
 * glyph outlines, works out the smallest picture that holds them with their shadow, and has Cairo
 * fill it. The layout is shared, so a list of lines holds only until the next block is set.
 */
#include "host/posix/text.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/runtime/geometry.hpp"
#include "host/common/fonts.hpp"
#include "host/posix/c_handle.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;

/// All text is set at this one size and scaled, so that lines break alike at every scale and each face is opened once.
constexpr double EM = 64;
/// How far, in pixels, a drawn curve may stray from the true one.
constexpr double CURVE_TOLERANCE = 0.1;
// For either side; a larger picture comes back empty. At four bytes a pixel a full one takes 8192
// * 8192 * 4 bytes, or 256 MiB.
constexpr int MAX_PICTURE_SIDE = 8192;

template <class T>
using gobject = c_handle<T, g_object_unref>;
using cairo_context = c_handle<cairo_t, cairo_destroy>;
using cairo_surface = c_handle<cairo_surface_t, cairo_surface_destroy>;
using cairo_path = c_handle<cairo_path_t, cairo_path_destroy>;
using font_description = c_handle<PangoFontDescription, pango_font_description_free>;
using attribute_list = c_handle<PangoAttrList, pango_attr_list_unref>;

/// Those of all the fonts, each once.
std::set<std::string_view> font_files() {
  std::set<std::string_view> names;
  for (const font_stack& stack : FONT_STACKS) names.insert(stack.files.begin(), stack.files.end());
  return names;
}

/// The family of the face that was added last.
std::string last_family_of(FcConfig* config) {
  // Fontconfig appends new faces to the application set, so the last entry belongs to the latest
  // file. Call it only after a file was added with success, or the index has no face to point at.
  const FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication);
  FcChar8* family = nullptr;
  FcPatternGetString(faces->fonts[faces->nfont - 1], FC_FAMILY, 0, &family);
  return family ? reinterpret_cast<const char*>(family) : "";
}

/// Pango would break Korean between any two syllables; it reads better broken at spaces.
attribute_list keep_korean_words_whole(const char* text) {
  attribute_list attributes(pango_attr_list_new());
  const char* word = text;
  bool is_korean = false;
  // The closing zero ends a word just as a space does, so it is handled in the body and not in the
  // loop's condition. One Hangul character marks its whole word: in "가나 ab" the bytes 0 to 6 get
  // the attribute and "ab" gets none.
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (character != 0 && !g_unichar_isspace(character)) {
      is_korean |= g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
      continue;
    }
    if (std::exchange(is_korean, false)) {
      PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
      // Pango counts in bytes of the UTF-8 text, not in characters, and leaves the end itself out.
      unbroken->start_index = word - text;
      unbroken->end_index = at - text;
      // The list takes over the attribute, so it must not be freed here.
      pango_attr_list_insert(attributes.get(), unbroken);
    }
    if (character == 0) return attributes;
    word = g_utf8_next_char(at);
  }
}

double width_of(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return pango_units_to_double(logical.width);
}

cairo_context context_for(cairo_surface_t* surface) {
  cairo_context context(cairo_create(surface));
  cairo_set_tolerance(context.get(), CURVE_TOLERANCE);
  return context;
}

/// Cairo keeps blue in a pixel's first byte, so painting with red and blue exchanged leaves RGBA in memory.
void set_color(cairo_t* context, std::uint32_t color) {
  // 0xFFC62E hands Cairo 0x2E as red and 0xFF as blue, and the bytes in memory then run FF C6 2E.
  cairo_set_source_rgb(context, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0);
}

/// The outlines of a block's glyphs, in units of `EM`.
struct glyph_shapes {
  cairo_path path;
  rect ink;
};

// Draws straight into the picture's own bytes, which must already have their full size and be
// zero. The shadow goes first, since the glyphs have to cover its inner part. The result is
// premultiplied by alpha, as ARGB32 is in Cairo.
void paint(text_picture& picture, const cairo_path_t* glyphs, double scale, std::uint32_t color,
           const text_shadow& shadow_in_pixels) {
  auto& [width, height, pixels] = picture.pixels;
  // A point lands at its `EM` position times the scale, less the picture's corner. Cairo
  // transforms points as they are appended, so the matrix can be reset at once, and the pen width
  // set later counts in pixels.
  const auto trace = [&](cairo_t* context) {
    cairo_translate(context, -picture.left, -picture.top);
    cairo_scale(context, scale, scale);
    cairo_append_path(context, glyphs);
    cairo_identity_matrix(context);
  };
  const cairo_surface surface(
      cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const cairo_context canvas = context_for(surface.get());

  if (const auto& [outline, drop, shadow_color] = shadow_in_pixels; outline > 0 || drop != 0) {
    // Stroking is the dear part, so it is done once, into a mask that serves the outline and the drop alike.
    const cairo_surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const cairo_context grown = context_for(mask.get());
    trace(grown.get());
    cairo_set_line_join(grown.get(), CAIRO_LINE_JOIN_ROUND);
    // Half of a stroke falls inside the glyph, so an outline of 3 needs a pen of 6. The fill then
    // closes the inside. With no outline the stroke draws nothing and the mask is the bare glyphs,
    // which is what a drop alone needs.
    cairo_set_line_width(grown.get(), 2 * outline);
    cairo_stroke_preserve(grown.get());
    cairo_fill(grown.get());

    set_color(canvas.get(), shadow_color);
    if (outline > 0) cairo_mask_surface(canvas.get(), mask.get(), 0, 0);
    if (drop != 0) cairo_mask_surface(canvas.get(), mask.get(), 0, drop);
  }

  trace(canvas.get());
  set_color(canvas.get(), color);
  cairo_fill(canvas.get());
  // Cairo may hold drawing back until a flush, and the caller reads the bytes directly.
  cairo_surface_flush(surface.get());
}

}  // namespace

class pango_text::typesetter {
 public:
  explicit typesetter(const fs::path& folder) : font_map_(pango_cairo_font_map_new()) {
    // The font map gets its own font configuration before the context and the layout are made from
    // it.
    open_fonts(folder);

    const gobject<PangoContext> context(pango_font_map_create_context(font_map_.get()));
    // Hinting and rounding would fit the glyphs to whole pixels at the size `EM`, and that error
    // would be scaled along with the outlines.
    const c_handle<cairo_font_options_t, cairo_font_options_destroy> unhinted(cairo_font_options_create());
    cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), unhinted.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    layout_.reset(pango_layout_new(context.get()));
  }

  text_metrics measure(const text_block& block) {
    text_metrics metrics;
    for (const GSList* line = set(block); line; line = line->next, ++metrics.lines) {
      metrics.width = std::max(metrics.width, width_of(static_cast<PangoLayoutLine*>(line->data)) * block.size / EM);
    }
    metrics.missing_glyphs = pango_layout_get_unknown_glyphs_count(layout_.get());
    return metrics;
  }

  glyph_shapes shape(const text_block& block) {
    // On a surface with edges Cairo would leave out the glyphs beyond them.
    const cairo_surface endless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const cairo_context pen = context_for(endless.get());
    const double block_width = block.width * EM / block.size;
    // Baselines follow a fixed pitch and not Pango's line heights, so a fallback face cannot
    // change the spacing.
    double baseline = TEXT_BASELINE * EM;
    for (const GSList* each = set(block); each; each = each->next, baseline += TEXT_LINE_PITCH * EM) {
      auto* line = static_cast<PangoLayoutLine*>(each->data);
      // The alignment's share of the free width goes before the line: with 400 for the block, 300
      // for the line and a share of 0.5 it starts at 50.
      cairo_move_to(pen.get(), (block_width - width_of(line)) * share_of_slack(block.align), baseline);
      pango_cairo_layout_line_path(pen.get(), line);
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(pen.get(), &left, &top, &right, &bottom);
    return {cairo_path(cairo_copy_path(pen.get())), {left, top, right - left, bottom - top}};
  }

 private:
  void open_fonts(const fs::path& folder) {
    // A newly created configuration holds no fonts of the machine, so only the files added below
    // can be found.
    const c_handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    std::map<std::string_view, std::string> families;
    for (const std::string_view name : font_files()) {
      const fs::path file = folder / name;
      if (fs::exists(file) && FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
        // The comma lets a stack's families be joined into one list in order of preference; two
        // files give "A,B," and the last comma is cut off below.
        families[name] = last_family_of(config.get()) + ',';
      }
    }
    if (families.empty()) throw std::runtime_error("the package has no fonts in " + folder.string());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font_map_.get()), config.get());

    for (const font_stack& stack : FONT_STACKS) {
      std::string family_list;
      for (const std::string_view name : stack.files) family_list += families[name];
      family_list.pop_back();
      // `set` finds a description by its stack's index, so they must stay in the order of
      // `FONT_STACKS`.
      const auto& font = fonts_.emplace_back(pango_font_description_new());
      pango_font_description_set_family(font.get(), family_list.c_str());
      // An absolute size is in device units and not in points, so the resolution has no say in it.
      pango_font_description_set_absolute_size(font.get(), EM * PANGO_SCALE);
    }
  }

  /// Answers with the lines. Pango keeps them until something changes, so drawing what was just measured is free.
  const GSList* set(const text_block& block) {
    // Setting the text discards the finished lines, so it is skipped for a repeated block. The
    // callers turn empty text away, so the empty start value never passes for a block already set.
    if (block.text != text_) {
      text_ = block.text;
      // Pango and the walk over the words both need valid UTF-8. The attributes hold byte
      // positions in this corrected text, so the two are renewed together.
      const c_handle<gchar, g_free> valid(g_utf8_make_valid(text_.data(), static_cast<gssize>(text_.size())));
      pango_layout_set_text(layout_.get(), valid.get(), -1);
      pango_layout_set_attributes(layout_.get(), keep_korean_words_whole(valid.get()).get());
    }
    pango_layout_set_font_description(layout_.get(), fonts_[font_stack_index(block.font)].get());
    const double width = block.width * EM / block.size * PANGO_SCALE;
    // A width of 200 at size 32 becomes 200 * 64 / 32 * 1024 = 409600 Pango units. Zero, negative
    // and overlarge widths become -1, which turns wrapping off.
    pango_layout_set_width(layout_.get(), width > 0 && width < G_MAXINT ? static_cast<int>(width) : -1);
    return pango_layout_get_lines_readonly(layout_.get());
  }

  gobject<PangoFontMap> font_map_;
  gobject<PangoLayout> layout_;
  std::vector<font_description> fonts_;
  std::string text_;
};

pango_text::pango_text(const fs::path& package) : font_folder_(package / "embedded" / FONT_FOLDER) {}

pango_text::~pango_text() = default;

text_metrics pango_text::measure(const text_block& block) {
  // Written as a negation so that a size that is not a number is turned away too; the typesetter
  // divides by it.
  return block.text.empty() || !(block.size > 0) ? text_metrics{} : setter().measure(block);
}

text_picture pango_text::rasterize(const text_block& block, double pixels_per_unit) {
  if (block.text.empty() || !(block.size > 0 && pixels_per_unit > 0)) return {};
  const auto [glyphs, ink] = setter().shape(block);
  if (ink.empty()) return {};

  const double scale = pixels_per_unit * block.size / EM;
  // A drop of whole pixels stays as sharp as the outline.
  const text_shadow shadow{block.shadow.outline * pixels_per_unit, std::round(block.shadow.drop * pixels_per_unit),
                           block.shadow.color};
  // The edges are rounded outwards to whole pixels. Ink from 1.4 to 10.2 with an outline of 2
  // gives a left of floor(-0.6) = -1 and a width of ceil(12.2) + 1 = 14. An upward drop extends
  // the top, a downward one the bottom.
  const double left = std::floor(ink.x * scale - shadow.outline);
  const double top = std::floor(ink.y * scale - shadow.outline + std::min(shadow.drop, 0.0));
  const double width = std::ceil(ink.right() * scale + shadow.outline) - left;
  const double height = std::ceil(ink.bottom() * scale + shadow.outline + std::max(shadow.drop, 0.0)) - top;
  // Compared as doubles, before a huge value could overflow the casts to int.
  if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE) return {};

  text_picture picture{
      {static_cast<int>(width), static_cast<int>(height)}, static_cast<int>(left), static_cast<int>(top)};
  // The new bytes are zero, which is fully transparent.
  picture.pixels.pixels.resize(static_cast<std::size_t>(4 * width * height));
  paint(picture, glyphs.get(), scale, block.color, shadow);
  return picture;
}

pango_text::typesetter& pango_text::setter() {
  // When the constructor throws, the pointer stays null and the next call tries again.
  if (!typesetter_) typesetter_ = std::make_unique<typesetter>(font_folder_);
  return *typesetter_;
}

}  // namespace qm
