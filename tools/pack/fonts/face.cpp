#include "pack/fonts/face.hpp"

#include <hb-subset.h>

namespace qm::pack {
namespace {

template <class T>
std::shared_ptr<T> own(T* object, void (*destroy)(T*)) {
  return {object, destroy};
}

bytes_view view_of(hb_blob_t* blob) {
  unsigned size = 0;
  const char* data = hb_blob_get_data(blob, &size);
  return {data, size};
}

}  // namespace

face::face(const fs::path& file, unsigned index) {
  const auto blob = own(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
  const auto typeface = own(hb_face_create(blob.get(), index), hb_face_destroy);
  if (hb_face_get_glyph_count(typeface.get()) == 0) throw file_error(file, "is missing or no font");
  font_ = own(hb_font_create(typeface.get()), hb_font_destroy);
  content_ = view_of(blob.get());
}

bool face::has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
}

double face::advance(char32_t character) const {
  hb_codepoint_t glyph = 0;
  hb_font_get_nominal_glyph(font_.get(), character, &glyph);
  const double em = hb_face_get_upem(hb_font_get_face(font_.get()));
  return hb_font_get_glyph_h_advance(font_.get(), glyph) / em;
}

bytes face::subset(const std::set<char32_t>& characters) const {
  const auto request = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  for (const char32_t character : characters) hb_set_add(hb_subset_input_unicode_set(request.get()), character);
  const auto cut = own(hb_subset_or_fail(hb_font_get_face(font_.get()), request.get()), hb_face_destroy);
  if (!cut) throw std::runtime_error("cannot be cut down");
  return bytes(view_of(own(hb_face_reference_blob(cut.get()), hb_blob_destroy).get()));
}

std::string_view subsetter_version() { return hb_version_string(); }

}  // namespace qm::pack
