/*
 * Moves the settings and facts between memory and a JSON record, and works out what is due from
 * the wall clock: the gold for time away, the ends of the ad cooldowns and the day of the last
 * review prompt. Loading clears the facts and then fills them through `set_info`; `make_info_obj`
 * is its mirror, so a new field has to be added to both. Changes that other parts must notice are
 * also announced as events through the game manager.
 */
#include "game/logic/game/save_data.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/runtime/numbers.hpp"
#include "game/conf.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::logic::game {

namespace {

// The keys are part of the stored format: a slot written under an old key would lose that value if
// the key were changed.
constexpr char KEY_USE_BGM[] = "u_b";
constexpr char KEY_USE_FX[] = "u_f";
constexpr char KEY_DID_SHOW_PROLOGUE[] = "s_p";
constexpr char KEY_IS_2X_MODE[] = "i_2";
constexpr char KEY_GAME_END_SEC[] = "g_s";
constexpr char KEY_AD_COOLTIME_END_SEC[] = "ad_s";
constexpr char KEY_AD_COOLTIME_END_SEC2[] = "ad_s2";
constexpr char KEY_BONUS_GOLD[] = "b_g";
constexpr char KEY_IS_LOSING_BIG_BOSS[] = "i_b";
constexpr char KEY_REVIEW_POPUP_LAST_SHOW_YEAR[] = "r_s_y";
/// Saved from 0 for January.
constexpr char KEY_REVIEW_POPUP_LAST_SHOW_MONTH[] = "r_s_m";
constexpr char KEY_REVIEW_POPUP_LAST_SHOW_DATE[] = "r_s_d";
constexpr char KEY_DID_REVIEW[] = "d_r";

game_manager& hub() { return game_manager::getInstance(); }

util::util_time::date today() { return util::util_time::local_date(hub().current_date_time()); }

// Two cooldowns are kept: one for AD_TYPE_ADCOLONY, and one that every other type shares.
std::size_t cooldown_of(int ad_type) { return ad_type == game_enum::AD_TYPE_ADCOLONY ? 1 : 0; }

}  // namespace

// Clears the facts first, so that none of the previous state survives, whatever the base class
// then finds. The sound switches keep their values until `set_info` replaces them.
bool save_data::load() {
  reset();
  return save_data_abstract::load();
}

bool save_data::set_info(const nlohmann::json& info) {
  const util::json_reader record(info);
  const double bonus_gold = record[KEY_BONUS_GOLD].number();
  // Stored months run from 0 to 11 and dates in memory from 1 to 12: March is stored as 2 and read
  // as 3, and `make_info_obj` takes the 1 off again.
  const util::util_time::date last_prompt{record[KEY_REVIEW_POPUP_LAST_SHOW_YEAR].integer(),
                                          record[KEY_REVIEW_POPUP_LAST_SHOW_MONTH].integer(0, 11) + 1,
                                          record[KEY_REVIEW_POPUP_LAST_SHOW_DATE].integer()};
  use_bgm_ = record[KEY_USE_BGM].truth();
  use_fx_ = record[KEY_USE_FX].truth();
  facts_ = {
      .did_show_prologue = record[KEY_DID_SHOW_PROLOGUE].truth(),
      .game_end_sec = record[KEY_GAME_END_SEC].number(),
      .bonus_gold = bonus_gold < 1 ? 0 : bonus_gold,
      .ad_cooltime_end_sec = {record[KEY_AD_COOLTIME_END_SEC].number(), record[KEY_AD_COOLTIME_END_SEC2].number()},
      .review_popup_last_show = last_prompt,
      .did_show_review_popup_today = last_prompt == today(),
      .did_review = record[KEY_DID_REVIEW].truth(),
  };
  // These two must follow the assignment to `facts_`, which leaves both flags false. Going through
  // the setter also drops a stored fast mode when the build is not a debug one.
  set_is_2x_mode(record[KEY_IS_2X_MODE].truth());
  set_is_losing_big_boss(record[KEY_IS_LOSING_BIG_BOSS].truth());
  return true;
}

nlohmann::json save_data::make_info_obj() const {
  return {
      {KEY_USE_BGM, use_bgm_},
      {KEY_USE_FX, use_fx_},
      {KEY_DID_SHOW_PROLOGUE, facts_.did_show_prologue},
      {KEY_IS_2X_MODE, facts_.is_2x_mode},
      {KEY_GAME_END_SEC, facts_.game_end_sec},
      {KEY_AD_COOLTIME_END_SEC, facts_.ad_cooltime_end_sec[0]},
      {KEY_AD_COOLTIME_END_SEC2, facts_.ad_cooltime_end_sec[1]},
      {KEY_BONUS_GOLD, facts_.bonus_gold},
      {KEY_IS_LOSING_BIG_BOSS, facts_.is_losing_big_boss},
      {KEY_REVIEW_POPUP_LAST_SHOW_YEAR, facts_.review_popup_last_show.year},
      {KEY_REVIEW_POPUP_LAST_SHOW_MONTH, facts_.review_popup_last_show.month - 1},
      {KEY_REVIEW_POPUP_LAST_SHOW_DATE, facts_.review_popup_last_show.day},
      {KEY_DID_REVIEW, facts_.did_review},
  };
}

void save_data::toggle_bgm() {
  use_bgm_ = !use_bgm_;
  save();
  hub().dispatch_event(use_bgm_ ? game_enum::EVENT_PLAY_BGM : game_enum::EVENT_STOP_BGM);
}

void save_data::toggle_fx() {
  use_fx_ = !use_fx_;
  save();
}

void save_data::set_is_2x_mode(bool is_fast) { facts_.is_2x_mode = is_fast && conf::is_debug(); }

void save_data::toggle_2x_mode() {
  set_is_2x_mode(!is_2x_mode());
  save();
}

void save_data::set_did_show_prologue(bool did_show) {
  facts_.did_show_prologue = did_show;
  save();
}

void save_data::set_is_losing_big_boss(bool is_losing) {
  facts_.is_losing_big_boss = is_losing;
  save();
  hub().dispatch_event(game_enum::EVENT_REFRESH_PLAY_BIG_BOSS_BTN);
}

bool save_data::save_game_end_sec(bool need_save) {
  // Before the restore the new time would replace the one from which `earn_bonus_gold` has yet to
  // count.
  if (!hub().did_load_saved_data()) return false;
  facts_.game_end_sec = hub().current_date_sec();
  if (need_save) save();
  return true;
}

void save_data::set_bonus_gold(double per_second) {
  facts_.bonus_gold = per_second;
  save();
}

bool save_data::earn_bonus_gold() {
  if (!hub().did_load_saved_data() || facts_.game_end_sec < 1 || facts_.bonus_gold < 1) return false;
  const double seconds_away = hub().current_date_sec() - facts_.game_end_sec;
  // A clock that was set back gives a negative time and pays nothing; the stored moment is kept.
  if (seconds_away < 1) return false;

  // The time is capped at `max_idle_sec` before it is multiplied. With 2.5 gold a second and 101
  // seconds away, below the cap, 252.5 is rounded to 253.
  const double gold = round_half_up(facts_.bonus_gold * std::min(seconds_away, config_data::values().max_idle_sec));
  user::user_data::getInstance().earn_gold(gold);
  // Zero marks the absence as paid: the check for less than 1 at the top turns down a second call
  // until a new leaving time is taken.
  facts_.game_end_sec = 0;
  save();
  front_end::get().show_popup(popup_enums::POPUP_EARN_GOLD, gold_arg{gold});
  return true;
}

double save_data::ad_cooltime_end_sec(int ad_type) const { return facts_.ad_cooltime_end_sec[cooldown_of(ad_type)]; }

void save_data::ad_cooltime_end_sec_update(int ad_type) {
  facts_.ad_cooltime_end_sec[cooldown_of(ad_type)] = hub().current_date_sec() + config_data::values().ad_bonus_cooltime;
  save();
  hub().dispatch_event(game_enum::EVENT_REFRESH_AD_COOLTIME);
}

void save_data::set_did_review(bool did_review) {
  facts_.did_review = did_review;
  save();
}

bool save_data::set_show_review_popup() {
  // The exchange sets the flag and tests its old value in one step, so only the first call stores
  // the date and returns true. The flag is not compared with the calendar again until the next
  // load.
  if (std::exchange(facts_.did_show_review_popup_today, true)) return false;
  facts_.review_popup_last_show = today();
  save();
  return true;
}

}  // namespace qm::logic::game
