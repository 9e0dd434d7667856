#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"
#include "game/obj/monster/data/local_data.hpp"
#include "game/obj/unit/body_abstract.hpp"
#include "game/ui/util/skeleton/armature_set.hpp"

namespace qm::obj {

/// A monster as it looks: its animated body standing on its shadow. It measures as the logical box of its record,
/// whatever the drawing covers.
class monster_figure : public sprite {
 public:
  static constexpr std::string_view ANI_NAME_APPEAR = "appear";
  static constexpr std::string_view ANI_NAME_IDLE = "idle";
  static constexpr std::string_view ANI_NAME_HURT_L = "hit_l";
  static constexpr std::string_view ANI_NAME_HURT_R = "hit_r";
  static constexpr std::string_view ANI_NAME_DEAD = "die";

  explicit monster_figure(const monster::data::monster_data& record);

  const monster::data::monster_data& record() const { return record_; }
  int index() const { return record_.index; }
  bool is_dragon() const;

  double width() const override { return record_.offset_width; }
  double height() const override { return record_.offset_height; }
  /// In the parent's coordinates.
  point center() const { return {x + width() / 2, y + height() / 2}; }
  /// Where its drops come from: just above the middle of its shadow.
  point reward_pos() const;

  // All false until the body has loaded.
  bool ani_idle() { return body_.start_ani(ANI_NAME_IDLE); }
  bool ani_appear() { return body_.start_ani(ANI_NAME_APPEAR, true); }
  bool ani_hit(bool on_left) { return body_.start_ani(on_left ? ANI_NAME_HURT_L : ANI_NAME_HURT_R, true); }
  bool ani_dead() { return body_.start_ani(ANI_NAME_DEAD, true); }
  void play_dead_sound() const;

  virtual void clear();

 protected:
  /// Starts the load, which may complete before it returns.
  void on_added_to_display() override;
  virtual void on_loaded() = 0;
  virtual void on_load_failed(const std::string& url) { report_load_failure(url); }
  virtual void on_ani_complete(std::string_view name) = 0;

 private:
  std::string url() const;

  const monster::data::monster_data& record_;
  ptr<image> shadow_;
  ui::armature_set holder_;
  unit::body_abstract body_{holder_, [this](const std::string& name) { on_ani_complete(name); }};
  connection loading_;
};

}  // namespace qm::obj
