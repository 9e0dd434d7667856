/*
 * Maps each font type to a fixed name, and other values to an empty string.
 */
#include "game/common_lib/font/font_manager.hpp"

namespace qm {

std::string font_manager::get_font_name(font_type type) {
  switch (type) {
    case TYPE_ARIAL: return "arial";
    case TYPE_QM: return "qm";
    case TYPE_ARIAL_UNICODE: return "arial_unicode";
  }
  return {};
}

}  // namespace qm
