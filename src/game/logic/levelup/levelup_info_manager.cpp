/*
 * Keeps each mercenary's level and dragon heart, together with the damage and gold bonus worked
 * out from them. A change goes through the record, whose refresh asks levelup_manager for new
 * values; that manager in turn reads levels, hearts and cached prices and damages from here, so
 * the two singletons depend on each other. Once the record has changed, the game is saved and the
 * player's damage refreshed.
 */
#include "game/logic/levelup/levelup_info_manager.hpp"

#include <algorithm>

#include "game/logic/leaderboard/leaderboard_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/data/save_data.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/save_records.hpp"

namespace qm::logic::levelup {

using namespace levelup_enum;

void levelup_info::add_level(int count) {
  lv_ += count;
  // A cached damage can be reused, since the cache is keyed by level and the heart has not
  // changed.
  refresh(false);
}

void levelup_info::take_dragon_heart() {
  has_dragon_heart_ = true;
  // The flag must be set first, because the calculation asks for it; recomputing avoids a damage
  // that was cached without the heart.
  refresh(true);
}

nlohmann::json levelup_info::save() const { return {{"i", index_}, {"l", lv_}, {"h_dh", has_dragon_heart_ ? 1 : 0}}; }

void levelup_info::load(util::json_reader fields) {
  lv_ = fields["l"].integer(0, MAX_LEVEL);
  has_dragon_heart_ = fields["h_dh"].integer() == 1;
  refresh(true);
}

void levelup_info::refresh(bool recompute) {
  const data::levelup_data* row = data::local_data::getInstance().get_data_using_index(index_);
  // Without a table row the old derived values stay.
  if (!row) return;
  const auto& rules = levelup_manager::getInstance();
  buff_type_ = row->buff_type;
  buff_value_ = rules.calc_damage(buff_type_, lv_, index_, recompute);
  gold_add_value_ = rules.calc_passive_gold_add(index_, lv_);
}

bool levelup_info_manager::add_level(int index, int count) {
  // MAX_LEVEL is not checked here; buy_level does that before it calls.
  if (count < 1) return false;
  record(index).add_level(count);
  data::save_data::getInstance().save();
  user::user_data::getInstance().refresh_damage();
  if (index == HERO_INDEX) leaderboard::leaderboard_manager::getInstance().record_hero_level();
  return true;
}

bool levelup_info_manager::check_hire_default() { return get_lv(HERO_INDEX) < 1 && add_level(HERO_INDEX, 1); }

bool levelup_info_manager::take_dragon_heart(int index) {
  if (has_dragon_heart(index)) return false;
  // Drops the damages of all levels, as they were worked out without the heart; the refresh that
  // follows renews only the current level.
  remove_damage(index);
  record(index).take_dragon_heart();
  data::save_data::getInstance().save();
  levelup_manager::getInstance().dispatch_refresh();
  user::user_data::getInstance().refresh_damage();
  return true;
}

int levelup_info_manager::total_count() const {
  return static_cast<int>(
      std::count_if(data().begin(), data().end(), [](const auto& each) { return each.second.lv() != 0; }));
}

double levelup_info_manager::total_damage(int buff_type) const {
  double total = 0;
  for (const auto& [index, info] : data()) {
    if (info.buff_type() == buff_type) total += info.buff_value();
  }
  return total;
}

double levelup_info_manager::get_total_touch_damage() const {
  const double total = total_damage(BUFF_TYPE_TOUCH_DAMAGE);
  return total == 0 ? 1 : total;
}

double levelup_info_manager::get_total_dps() const { return total_damage(BUFF_TYPE_DPS); }

int levelup_info_manager::get_total_gold_add_value() const {
  double total = 0;
  for (const auto& [index, info] : data()) total += info.gold_add_value();
  return to_int32(total);
}

void levelup_info_manager::reset() {
  records().clear();
  price_chains_.clear();
  clear_costs();
  damage_cache_.clear();
  // The records must be cleared by now, or the hero would count as hired already, and so must the
  // damage cache, or level 1 could bring back a damage that includes the old heart.
  check_hire_default();
  levelup_manager::getInstance().reset();
  levelup_manager::getInstance().dispatch_reset();
}

nlohmann::json levelup_info_manager::save() const { return util::save_records(data()); }

bool levelup_info_manager::load(util::json_reader saved) {
  // The cached damages carry the dragon hearts of the game that is being replaced.
  damage_cache_.clear();
  return record_book::load(saved);
}

}  // namespace qm::logic::levelup
