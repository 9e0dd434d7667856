/*
 * Keeps the one shared shift of the play region, which starts at 0, and picks the distance word:
 * only exactly 1 takes the singular, so 0 takes the plural.
 */
#include "game/logic/game/game_enum.hpp"

#include "game/logic/lang/lang_manager.hpp"

namespace qm::game_enum {
namespace {

struct play_region : singleton<play_region> {
  double offset = 0;
};

}  // namespace

double PLAY_REGION_OFFSET() { return play_region::getInstance().offset; }

void set_play_region_offset(double offset) { play_region::getInstance().offset = offset; }

std::string distance_unit(int distance) { return text_of(distance == 1 ? lang_enum::TXT_MILE : lang_enum::TXT_MILES); }

}  // namespace qm::game_enum
