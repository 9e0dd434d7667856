#pragma once

#include "engine/render/texture.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/reward/reward_enum.hpp"

namespace qm::logic::reward {

/// Asks for video ads and pays for those that were watched.
class reward_manager : public singleton<reward_manager> {
 public:
  /// Empty for an unknown kind.
  texture get_reward_icon_texture(int reward_type) const;

  /// The gold that a video pays at the current stage.
  double calc_ad_reward() const;
  /// Pays for a video and starts the cooldown of its kind. False for a negative kind.
  bool show_ad_complete(int ad_type);

  void dispatch_show_ad(bool need_reward, int ad_type, int reward_type);
  /// What builds without videos show in their place.
  void show_more_games_popup(bool is_show_close_btn, int ad_type);

 private:
  friend singleton;
  reward_manager() = default;
};

}  // namespace qm::logic::reward
