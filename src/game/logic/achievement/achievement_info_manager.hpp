/*
 * Keeps a progress record for each achievement index. The manager forwards changes to the record
 * and answers questions through `ask`, while the record itself guards against changes after a
 * claim. Reaching the goal is worked out on demand, not stored.
 */
#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/logic/util/record_book.hpp"

namespace qm::logic::achievement {

/// The progress towards one achievement. Once claimed, it never changes again.
class achievement_info {
 public:
  explicit achievement_info(int index);

  double current_value() const { return current_value_; }
  bool did_get() const { return did_get_; }
  // Meeting the target exactly is enough: 100 of 100 can be claimed.
  bool is_enable_get() const { return !did_get_ && current_value_ >= target_value_; }

  /// False when the value is refused. With `need_surpass` only a larger one is taken.
  bool set_value(double value, bool need_surpass);
  // The sum may fall as well as rise, since a negative delta is not refused.
  bool add_value(double delta) { return set_value(current_value_ + delta, false); }
  void set_did_get() { did_get_ = true; }

  nlohmann::json save() const;
  void load(util::json_reader fields);

 private:
  // Comes from the table and is not saved, so a changed goal also applies to old saves.
  double target_value_ = 0;
  double current_value_ = 0;
  bool did_get_ = false;
};

class achievement_info_manager : public util::record_book<achievement_info>,
                                 public singleton<achievement_info_manager> {
 public:
  bool add_value(int index, double delta) { return record(index).add_value(delta); }
  bool set_value(int index, double value, bool need_surpass) { return record(index).set_value(value, need_surpass); }
  void set_did_get(int index) { record(index).set_did_get(); }
  void reset();

  double get_current_value(int index) const { return ask(index, &achievement_info::current_value); }
  bool is_enable_get(int index) const { return ask(index, &achievement_info::is_enable_get); }
  bool did_get(int index) const { return ask(index, &achievement_info::did_get); }

  nlohmann::json save() const override;

 private:
  friend singleton;
  achievement_info_manager() = default;
};

}  // namespace qm::logic::achievement
