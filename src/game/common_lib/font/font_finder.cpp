/*
 * Turns the current language into a font type and then into the name that text fields use. For
 * Japanese, `proper_font_type` gives `TYPE_ARIAL_UNICODE` and `find_font_name` makes
 * "arial_unicode_japanese" of it.
 */
#include "game/common_lib/font/font_finder.hpp"

#include "game/common_lib/font/bitmap_font_gpu.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/lang/lang_manager.hpp"

namespace qm::font_finder {
namespace {

bool speaks(lang_enum::language id) { return lang_manager::getInstance().lang_type() == id; }

}  // namespace

font_type find_font_type(font_type type) {
  return font_manager::get_font_name(type).empty() ? font_manager::TYPE_ARIAL_UNICODE : type;
}

std::string find_font_name(font_type type) {
  const font_type found = find_font_type(type);
  const std::string name = font_manager::get_font_name(found);
  // Japanese shares its kanji with Chinese but writes many of them differently, so it has its own cut of the wide font.
  return found == font_manager::TYPE_ARIAL_UNICODE && speaks(lang_enum::LANG_JAPAN) ? name + "_japanese" : name;
}

font_type proper_font_type() {
  return speaks(lang_enum::LANG_ENG) || speaks(lang_enum::LANG_KOR) ? font_manager::TYPE_QM
                                                                    : font_manager::TYPE_ARIAL_UNICODE;
}

std::string bitmap_font_name() {
  // The bitmap font is built only off Android and only for English or Korean. When the build
  // fails, the string font's name is returned instead.
  if (!enums::is_android() && proper_font_type() == font_manager::TYPE_QM) {
    if (const auto font = bitmap_font_gpu::getInstance().get_font()) return font->name();
  }
  return string_font_gpu();
}

// Differs from `proper_font_type` for English only, which gets the wide font here.
font_type string_font_classic() {
  return speaks(lang_enum::LANG_KOR) ? proper_font_type() : font_manager::TYPE_ARIAL_UNICODE;
}

}  // namespace qm::font_finder
