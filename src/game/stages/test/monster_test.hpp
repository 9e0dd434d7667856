#pragma once

#include "game/obj/monster/ui/monster_figure.hpp"

namespace qm::stages {

/// A monster with nothing to fight: it appears, idles and plays what it is told to.
class monster_test : public obj::monster_figure {
 public:
  /// It has finished dying.
  static constexpr event<> EVENT_CLEAR{"event_clear"};

  explicit monster_test(const obj::monster::data::monster_data& record);

  void appear();

 private:
  bool is_final_dragon() const;
  void on_loaded() override { appear(); }
  void on_ani_complete(std::string_view name) override;
};

}  // namespace qm::stages
