#pragma once

#include "game/obj/monster/ui/monster_figure.hpp"

namespace qm::stages {

/// A monster with nothing to fight: it appears, idles and plays what it is told to.
class monster_test : public obj::monster_figure {
 public:
  static constexpr std::string_view BONE_BODY = "body";
  /// It has finished dying.
  static constexpr event<> EVENT_CLEAR{"event_clear"};

  explicit monster_test(const obj::monster::data::monster_data& record);

  void appear();
  bool ani_left_hit() { return ani_hit(true); }
  bool ani_right_hit() { return ani_hit(false); }
  /// Fades it away.
  void hide_effect(std::function<void()> on_hidden);

  int sound_index() const { return record().sound_index; }

 private:
  bool is_final_dragon() const;
  void on_loaded() override { appear(); }
  void on_ani_complete(std::string_view name) override;
};

}  // namespace qm::stages
