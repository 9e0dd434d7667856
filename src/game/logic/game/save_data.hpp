#pragma once

#include <array>

#include "engine/runtime/singleton.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"
#include "game/logic/util/util_time.hpp"

namespace qm::logic::game {

/// The settings and the facts that belong to no growth system, and the gold earned while away. Every change is saved at
/// once unless its comment says otherwise; times are wall-clock seconds.
class save_data final : public save_data_abstract, public singleton<save_data> {
 public:
  static constexpr char DATA_NAME[] = "game_data";

  bool load() override;
  /// Forgets all but the two sound switches. Does not save.
  void reset() { facts_ = {}; }

  bool use_bgm() const { return use_bgm_; }
  bool use_fx() const { return use_fx_; }
  void toggle_bgm();
  void toggle_fx();

  /// The fast mode of debug builds. The setter does not save.
  bool is_2x_mode() const { return facts_.is_2x_mode; }
  void set_is_2x_mode(bool is_fast);
  void toggle_2x_mode();
  double game_speed() const { return is_2x_mode() ? 10 : 1; }

  bool did_show_prologue() const { return facts_.did_show_prologue; }
  void set_did_show_prologue(bool did_show);
  bool is_losing_big_boss() const { return facts_.is_losing_big_boss; }
  void set_is_losing_big_boss(bool is_losing);

  /// Takes now as the moment at which the player left. False before the game is restored.
  bool save_game_end_sec(bool need_save);
  double game_end_sec() const { return facts_.game_end_sec; }
  /// The gold for each second away.
  double bonus_gold() const { return facts_.bonus_gold; }
  void set_bonus_gold(double per_second);
  /// Pays for the time away and tells the player; false when nothing was due.
  bool earn_bonus_gold();

  double ad_cooltime_end_sec(int ad_type) const;
  /// Starts the cooldown of that kind of video.
  void ad_cooltime_end_sec_update(int ad_type);

  bool did_review() const { return facts_.did_review; }
  void set_did_review(bool did_review);
  /// "Today" is the day on which the game was loaded.
  bool did_show_review_popup_today() const { return facts_.did_show_review_popup_today; }
  /// False when the prompt has been shown today already.
  bool set_show_review_popup();

 private:
  friend singleton;
  save_data() : save_data_abstract(DATA_NAME) {}

  bool set_info(const nlohmann::json& info) override;
  nlohmann::json make_info_obj() const override;

  struct facts {
    bool did_show_prologue = false;
    bool is_2x_mode = false;
    bool is_losing_big_boss = false;
    double game_end_sec = 0;
    double bonus_gold = 0;
    std::array<double, 2> ad_cooltime_end_sec{};
    util::util_time::date review_popup_last_show{.month = 1};
    bool did_show_review_popup_today = false;
    bool did_review = false;
  };

  bool use_bgm_ = true;
  bool use_fx_ = true;
  facts facts_;
};

}  // namespace qm::logic::game
