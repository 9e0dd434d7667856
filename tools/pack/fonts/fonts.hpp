#pragma once

#include "pack/pipeline.hpp"

namespace qm::pack {

/// The characters that each language shows, by its file: "lang/ja.json".
using characters_by_language = std::map<std::string, std::set<char32_t>>;

/// The font files, the bitmap font and the licences. Reports a character that none of the fonts has.
void plan_fonts(pipeline& line, const characters_by_language& characters);

}  // namespace qm::pack
