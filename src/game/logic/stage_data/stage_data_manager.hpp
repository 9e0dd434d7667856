#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/util/saved_state.hpp"

namespace qm::logic::stage_data {

/// How far the current run has come.
class stage_data_manager : public util::saved_state, public singleton<stage_data_manager> {
 public:
  /// One past the table's last stage once that is cleared.
  int current_stage() const { return current_stage_; }
  void clear_stage();
  bool did_clear_final_stage() const;
  void reset();

  /// The gold of one ordinary kill at that stage, before any bonus.
  double calc_reward_gold(int stage) const;

  nlohmann::json save() const override;
  bool load(util::json_reader record) override;

 private:
  friend singleton;
  stage_data_manager() = default;

  int current_stage_ = 1;
};

}  // namespace qm::logic::stage_data
