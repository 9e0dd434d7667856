#pragma once

#include "engine/display/sprite.hpp"
#include "game/obj/unit/body_abstract.hpp"

namespace qm::ui {

struct deco_options {
  double x = 0, y = 0;
  double scale_x = 1, scale_y = 1;
  /// Catches touches and bounces under them. Other decorations let touches through.
  bool bounces = false;
  /// With both given, the bone shows that part from the start.
  std::string bone_name, texture_name;
  std::function<void()> on_loaded;
  int add_order = sprite::ON_TOP;
};

/// A skeletal animation that loads by itself and then plays its first animation. It starts to load a moment after it
/// is made, so that its maker can place it and listen to it first. Without its file it stays empty.
class decoration : public sprite {
 public:
  static constexpr event<> EVENT_LOADED{"event_loaded"};
  static constexpr event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

  /// `filename` is a path below "images/" without ".skel", and ends in the armature's name.
  explicit decoration(std::string filename, deco_options options = {});

  /// The place and scale at which it rests.
  void set_rect_info(point position, point scale);
  void reset_rect();

  /// "" is the first animation.
  void show(std::string_view name = "");
  void hide();
  void set_visible(bool is_visible) { is_visible ? show() : hide(); }

  // All false until it has loaded.
  bool start_ani(std::string_view name) { return body_.start_ani(name); }
  bool stop_ani() { return body_.stop_ani(); }
  bool set_texture(std::string_view bone, std::string_view part) { return body_.set_texture(bone, part); }
  bool set_fps(double fps) { return holder_.set_fps(fps); }

  std::string_view ani_name() const { return holder_.ani_name(); }
  armature_set& holder() { return holder_; }
  void clear();

 protected:
  /// For subclasses, once the armature is shown.
  virtual void init_contents() {}

 private:
  void init();
  void on_loaded(const ptr<armature>& clip);
  void on_press();

  std::string filename_;
  deco_options options_;
  armature_set holder_;
  obj::unit::body_abstract body_{holder_, [this](const std::string&) { dispatch(EVENT_ANI_COMPLETE); }};
  connections listening_;
};

/// `init_deco(layer, "skeleton/effect/effect_die", {.x = 40, .y = 80})`
ptr<decoration> init_deco(sprite& parent, std::string filename, const deco_options& options = {});
void clear_deco(ptr<decoration>& deco);

}  // namespace qm::ui
