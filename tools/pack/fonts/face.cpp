/*
 * Wraps HarfBuzz to look up, measure, draw and subset the characters of one font. Both
 * constructors go through open_font, which gives null for a blob without glyphs, and then keep a
 * view of the file's bytes that font_ keeps alive. Measuring and drawing both pick their glyph
 * through glyph_of, so a character's width and outline belong to the same form. Font units stay
 * inside: widths leave as multiples of the em, outlines in pixels.
 */
#include "pack/fonts/face.hpp"

#include <fmt/core.h>
#include <hb-subset.h>

namespace qm::pack {
namespace {

// Takes over the one reference that a HarfBuzz create or reference call hands out. A null from a
// call that may fail stays null and tests false, and the destroy functions ignore it.
template <class T>
std::shared_ptr<T> own(T* object, void (*destroy)(T*)) {
  return {object, destroy};
}

// The view borrows the blob's memory, so something must hold the blob for as long as the view is
// used.
bytes_view view_of(hb_blob_t* blob) {
  unsigned size = 0;
  const char* data = hb_blob_get_data(blob, &size);
  return {data, size};
}

/// Null when the blob holds no font.
std::shared_ptr<hb_font_t> open_font(hb_blob_t* blob, unsigned index) {
  const auto typeface = own(hb_face_create(blob, index), hb_face_destroy);
  // HarfBuzz makes an empty face, not a null one, from bytes it cannot read, so the glyph count is
  // the test.
  if (hb_face_get_glyph_count(typeface.get()) == 0) return nullptr;
  return own(hb_font_create(typeface.get()), hb_font_destroy);
}

/// Lives as long as the font.
bytes_view whole_file(hb_font_t& font) {
  // The reference taken here ends with the statement, but the view stays valid because the font's
  // face holds the same blob.
  return view_of(own(hb_face_reference_blob(hb_font_get_face(&font)), hb_blob_destroy).get());
}

/// Writes what HarfBuzz draws, in font units with y upwards, as SVG path data in pixels with y downwards.
struct path_writer {
  double scale, base;
  std::string data;

  void add(char command, std::initializer_list<float> coordinates) {
    data += command;
    for (auto at = coordinates.begin(); at != coordinates.end(); at += 2) {
      // Takes the coordinates in pairs, so their number must be even. With a scale of 0.05 and a
      // base of 41, the point (200, 700) becomes " 10.00 6.00".
      data += fmt::format(" {:.2f} {:.2f}", at[0] * scale, base - at[1] * scale);
    }
  }

  static hb_draw_funcs_t* funcs() {
    // Made once, even when several threads draw at the same time, and immutable from then on, so
    // they can share it.
    static hb_draw_funcs_t* const made = [] {
      hb_draw_funcs_t* drawn = hb_draw_funcs_create();
      hb_draw_funcs_set_move_to_func(drawn, move_to, nullptr, nullptr);
      hb_draw_funcs_set_line_to_func(drawn, line_to, nullptr, nullptr);
      hb_draw_funcs_set_quadratic_to_func(drawn, quadratic_to, nullptr, nullptr);
      hb_draw_funcs_set_cubic_to_func(drawn, cubic_to, nullptr, nullptr);
      hb_draw_funcs_set_close_path_func(drawn, close_path, nullptr, nullptr);
      hb_draw_funcs_make_immutable(drawn);
      return drawn;
    }();
    return made;
  }

 private:
  static path_writer& at(void* draw_data) { return *static_cast<path_writer*>(draw_data); }

  static void move_to(hb_draw_funcs_t*, void* to, hb_draw_state_t*, float x, float y, void*) {
    at(to).add('M', {x, y});
  }
  static void line_to(hb_draw_funcs_t*, void* to, hb_draw_state_t*, float x, float y, void*) {
    at(to).add('L', {x, y});
  }
  static void quadratic_to(hb_draw_funcs_t*, void* to, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
    at(to).add('Q', {cx, cy, x, y});
  }
  static void cubic_to(hb_draw_funcs_t*, void* to, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y,
                       float x, float y, void*) {
    at(to).add('C', {c1x, c1y, c2x, c2y, x, y});
  }
  static void close_path(hb_draw_funcs_t*, void* to, hb_draw_state_t*, void*) { at(to).data += 'Z'; }
};

}  // namespace

face::face(const fs::path& file, unsigned index)
    : font_(open_font(own(hb_blob_create_from_file(file.c_str()), hb_blob_destroy).get(), index)) {
  // A file that cannot be read gives an empty blob, so it ends here just as a file of another kind
  // does.
  if (!font_) throw file_error(file, "is missing or no font");
  content_ = whole_file(*font_);
}

// HarfBuzz copies the bytes, so the caller's may go afterwards; content_ views the copy.
face::face(const bytes& content, unsigned index)
    : font_(open_font(own(hb_blob_create(content.data(), static_cast<unsigned>(content.size()),
                                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
                          hb_blob_destroy)
                          .get(),
                      index)) {
  if (!font_) throw std::runtime_error("is no font");
  content_ = whole_file(*font_);
}

bool face::has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

double face::advance(char32_t character, char32_t after) const {
  const double em = hb_face_get_upem(hb_font_get_face(font_.get()));
  // A new HarfBuzz font is scaled to its em, so the advance is in font units: 600 in an em of 1000
  // gives 0.6.
  return hb_font_get_glyph_h_advance(font_.get(), glyph_of(character, after)) / em;
}

std::string face::outline(char32_t character, double size, double base, char32_t after) const {
  path_writer writer{size / hb_face_get_upem(hb_font_get_face(font_.get())), base, {}};
  hb_font_get_glyph_shape(font_.get(), glyph_of(character, after), path_writer::funcs(), &writer);
  return writer.data;
}

// Without `after` this is a plain lookup in the character map, with glyph 0 for a character that
// the font lacks. With it, the pair is shaped, so that the font's contextual rules apply, and the
// last glyph is taken, which in left-to-right text is the character's own.
unsigned face::glyph_of(char32_t character, char32_t after) const {
  hb_codepoint_t glyph = 0;
  if (after == 0) {
    hb_font_get_nominal_glyph(font_.get(), character, &glyph);
    return glyph;
  }
  const auto text = own(hb_buffer_create(), hb_buffer_destroy);
  const std::uint32_t pair[] = {after, character};
  hb_buffer_add_utf32(text.get(), pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(text.get());
  hb_shape(font_.get(), text.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(text.get(), &count);
  return count > 0 ? shaped[count - 1].codepoint : 0;
}

bytes face::subset(const std::set<char32_t>& characters) const {
  const auto request = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(request.get()), character);
  const auto cut = own(hb_subset_or_fail(hb_font_get_face(font_.get()), request.get()), hb_face_destroy);
  if (!cut) throw std::runtime_error("cannot be cut down");
  // The bytes are copied before the temporary blob is released at the end of the statement.
  return bytes(view_of(own(hb_face_reference_blob(cut.get()), hb_blob_destroy).get()));
}

std::string_view subsetter_version() { return hb_version_string(); }

}  // namespace qm::pack
