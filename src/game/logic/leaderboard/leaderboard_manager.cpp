/*
 * Picks the board id for the running platform, reads the current stage or hero level from its
 * manager, and sends both as one event. The two public record methods differ only in id and
 * source, and share the check in record.
 */
#include "game/logic/leaderboard/leaderboard_manager.hpp"

#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"

namespace qm::logic::leaderboard {

namespace {

std::string board_id(const char* portal, const char* android, const char* ios) {
  // Kongregate is tested first and wins over the platform check; what is neither Kongregate nor
  // Android gets the iOS id.
  if (conf::is_kongregate()) return portal;
  return enums::is_android() ? android : ios;
}

}  // namespace

std::string leaderboard_enum::ID_STAGE_LV() {
  return board_id(ID_STAGE_LV_KONGREGATE, ID_STAGE_LV_ANDROID, ID_STAGE_LV_IOS);
}

std::string leaderboard_enum::ID_HERO_LV() {
  return board_id(ID_HERO_LV_KONGREGATE, ID_HERO_LV_ANDROID, ID_HERO_LV_IOS);
}

bool leaderboard_manager::record_stage_level() {
  return record(leaderboard_enum::ID_STAGE_LV(), stage_data::stage_data_manager::getInstance().current_stage());
}

bool leaderboard_manager::record_hero_level() {
  return record(leaderboard_enum::ID_HERO_LV(),
                levelup::levelup_info_manager::getInstance().get_lv(levelup::levelup_enum::HERO_INDEX));
}

bool leaderboard_manager::record(std::string id, int value) {
  if (value < 1) return false;
  dispatch(EVENT_RECORD, {std::move(id), value});
  return true;
}

}  // namespace qm::logic::leaderboard
