/*
 * Works out and pays the gold for a watched ad, and passes requests for ads and popups on to the
 * game's event bus and the front end. It keeps no state of its own here: the gold goes to the user
 * data and the cooldown to the game's save data.
 */
#include "game/logic/reward/reward_manager.hpp"

#include "engine/runtime/numbers.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"

namespace qm::logic::reward {

texture reward_manager::get_reward_icon_texture(int reward_type) const {
  switch (reward_type) {
    case reward_enum::TYPE_GOLD: return ingame_texture(embed_image_ingame_name::gold_b);
    case reward_enum::TYPE_KEY: return ingame_texture(embed_image_ingame_name::key_b);
    case reward_enum::TYPE_RUBY: return ingame_texture(embed_image_ingame_name::ruby_b);
    // An unknown type gives a default texture instead of failing, as the parameter is a plain int.
    default: return {};
  }
}

double reward_manager::calc_ad_reward() const {
  // Used as a divisor despite its name, so a larger value pays less: 1000 gold with a value of 8
  // gives 125. Zero and below pay nothing, which also avoids the division by zero.
  const double divisor = config_data::values().ad_bonus_multiplier;
  if (divisor <= 0) return 0;
  return round_half_up(shop::shop_manager::getInstance().calc_earn_gold(shop::shop_enum::TYPE_GOLD1) / divisor);
}

bool reward_manager::show_ad_complete(int ad_type) {
  // A negative type is refused before anything is paid or any cooldown starts.
  if (ad_type < 0) return false;
  // Worked out once, so the popup shows the amount that was paid.
  const double gold = calc_ad_reward();
  user::user_data::getInstance().earn_gold(gold);
  game::save_data::getInstance().ad_cooltime_end_sec_update(ad_type);
  log::track_event("show ad", std::to_string(stage_data::stage_data_manager::getInstance().current_stage()), "");
  front_end::get().show_popup(popup_enums::POPUP_SHOW_AD_COMPLETE, ad_reward_arg{gold, ad_type});
  return true;
}

void reward_manager::dispatch_show_ad(bool need_reward, int ad_type, int reward_type) {
  game::game_manager::getInstance().dispatch_event(game_enum::EVENT_SHOW_ADS, {need_reward, ad_type, reward_type});
}

void reward_manager::show_more_games_popup(bool is_show_close_btn, int ad_type) {
  front_end::get().show_popup(popup_enums::POPUP_MORE_GAMES, more_games_arg{is_show_close_btn, ad_type});
}

}  // namespace qm::logic::reward
