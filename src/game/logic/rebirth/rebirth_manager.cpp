/*
 * Ends the current run in exchange for keys, in three variants that differ only in their terms.
 * Each public method fills a rebirth_terms and passes it to resurrect, which checks the stage,
 * takes the price and then starts the new run. The keys depend on the stage reached, so they are
 * worked out before the progress is reset.
 */
#include "game/logic/rebirth/rebirth_manager.hpp"

#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::logic::rebirth {

namespace {

// What sets one variant apart; without a gem_price nothing is charged.
struct rebirth_terms {
  const char* tracked_as;
  std::optional<double> gem_price;
  double key_factor = 1;
  bool keeps_gold = false;
};

void start_new_run(double keys, bool keeps_gold) {
  auto& player = user::user_data::getInstance();
  player.set_key(player.key() + keys);
  if (!keeps_gold) player.set_gold(0);
  player.set_rebirth_count(player.rebirth_count() + 1);

  game::save_data::getInstance().set_is_losing_big_boss(false);
  game::save_data::getInstance().set_bonus_gold(0);
  stage_data::stage_data_manager::getInstance().reset();
  levelup::levelup_info_manager::getInstance().reset();
  skill::skill_info_manager::getInstance().reset();
  // Follows the resets, so what it reads from them belongs to the new run; the events come later
  // still, when listeners find the finished state.
  player.refresh_damage();

  game::game_manager::getInstance().dispatch_event(game_enum::EVENT_REBIRTH);
  game::game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_AD_COOLTIME);
  achievement::achievement_manager::getInstance().add_value(achievement::achievement_enum::TARGET_REBIRTH, 1);
}

bool resurrect(const rebirth_terms& terms) {
  // Kept in a local because start_new_run resets the stage data, and the tracked event needs the
  // stage where the run ended.
  const int stage = stage_data::stage_data_manager::getInstance().current_stage();
  if (stage < formula::values().rebirth_min_lv) return false;
  // Payment is the last condition, so gems are never taken for a resurrection that is then
  // refused.
  if (terms.gem_price && !user::user_data::getInstance().sub_cost(shop::shop_enum::PAY_TYPE_RUBY, *terms.gem_price)) {
    return false;
  }
  start_new_run(rebirth_manager::getInstance().calc_earn_key(stage) * terms.key_factor, terms.keeps_gold);
  log::track_event("rebirth", terms.tracked_as, std::to_string(stage));
  return true;
}

}  // namespace

double rebirth_manager::calc_earn_key(int stage) const {
  const auto& f = formula::values();
  if (stage < f.rebirth_min_lv) return 0;
  // Stages above the maximum earn no more; a maximum of 300.5 would count stage 301 as 300.
  const double counted = stage > f.rebirth_max_lv ? std::trunc(f.rebirth_max_lv) : stage;
  // With the three formula values at 100, 2 and 10, stage 250 gives 2.5 squared times 10, or 62.5,
  // rounded to 63.
  const double keys = round_half_up(std::pow(counted / f.rebirth_formula1, f.rebirth_formula2) * f.rebirth_formula3);
  // The item's effect is a percentage added after rounding, hence the fraction: 63 keys with an
  // effect of 10 become 69.3.
  return keys + keys * (item::item_info_manager::getInstance().get_effect_value(item::item_enum::TYPE_4) * 0.01);
}

bool rebirth_manager::rebirth() { return resurrect({.tracked_as = "normal"}); }

bool rebirth_manager::rebirthx2() {
  return resurrect({.tracked_as = "x2", .gem_price = formula::values().rebirth_x2_cost, .key_factor = 2});
}

bool rebirth_manager::rebirth_with_gold() {
  return resurrect(
      {.tracked_as = "with gold", .gem_price = formula::values().rebirth_with_gold_cost, .keeps_gold = true});
}

}  // namespace qm::logic::rebirth
