/*
 * Keeps the stage of the current run and passes each advance on to the save slot, leaderboard,
 * player statistics, log and achievements. clear_stage moves one stage forward and reset returns
 * to 1, and both save at once. save and load share one key of a JSON record.
 */
#include "game/logic/stage_data/stage_data_manager.hpp"

#include <nlohmann/json.hpp>

#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/data/save_data.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/growth.hpp"

namespace qm::logic::stage_data {

namespace {
constexpr char KEY_CURRENT_STAGE[] = "c_s";
}

void stage_data_manager::clear_stage() {
  // Raised first, because the calls below take the new number: clearing stage 7 logs 8 and sets
  // the best distance to 8.
  ++current_stage_;
  data::save_data::getInstance().save();
  leaderboard::leaderboard_manager::getInstance().record_stage_level();

  auto& player = user::user_data::getInstance();
  player.set_best_distance(current_stage_);
  // set_best_distance sends no event itself, so the play log is refreshed from here.
  player.dispatch_event(user::user_data::EVENT_REFRESH_PLAY_LOG);
  log::track_event("stage clear", std::to_string(current_stage_), "");
  achievement::achievement_manager::getInstance().set_value(achievement::achievement_enum::TARGET_STAGE_LV,
                                                            current_stage_, true);
}

bool stage_data_manager::did_clear_final_stage() const {
  // The table has no row past its last stage, so a missing row means that all are cleared.
  return data::local_data::getInstance().get_data_using_level(current_stage_) == nullptr;
}

void stage_data_manager::reset() {
  current_stage_ = 1;
  data::save_data::getInstance().save();
}

double stage_data_manager::calc_reward_gold(int stage) const {
  return util::compound(formula::values().monster_gold_start, formula::values().monster_gold_offset, stage);
}

nlohmann::json stage_data_manager::save() const { return {{KEY_CURRENT_STAGE, current_stage_}}; }

bool stage_data_manager::load(util::json_reader record) {
  if (!record) return false;
  // The upper bound admits the stage that follows the final one, which clear_stage leaves behind.
  // Without a saved stage the present one stays.
  if (const auto stage = record[KEY_CURRENT_STAGE]) current_stage_ = stage.integer(1, game_enum::FINAL_STAGE + 1);
  return true;
}

}  // namespace qm::logic::stage_data
