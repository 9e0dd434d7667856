#pragma once

#include "engine/display/display_object.hpp"
#include "engine/motion/skeleton.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// The clock of all playing armatures. Whoever owns the frame advances it once a frame.
class world_clock : public singleton<world_clock> {
 public:
  /// By the time that has passed since it last did.
  void advance();
  connection add(std::function<void(double seconds)> member) { return members_.connect(std::move(member)); }

 private:
  friend singleton;
  world_clock();

  double last_ms_;
  signal<double> members_;
};

/// One figure of a skeleton, which plays its animations by name. Only while it plays is it on the world clock.
class armature : public display_object {
 public:
  armature(std::shared_ptr<const skeleton_data> skeleton, std::shared_ptr<const texture_atlas> atlas);

  double time_scale = 1;

  const skeleton_data& skeleton() const { return *skeleton_; }
  const texture_atlas* atlas() const { return atlas_.get(); }

  /// From its first frame; false when there is no such animation.
  bool play_animation(std::string_view name);
  /// Keeps the pose.
  void stop() { on_clock_.cancel(); }
  void advance(double seconds);
  bool is_playing() const { return on_clock_.active(); }
  /// The one started last; empty before the first.
  std::string_view animation_name() const;
  /// An animation that does not loop has ended; the armature has stopped by then.
  connection on_complete(std::function<void(const std::string& name)> listener);

  bool has_bone(std::string_view name) const { return find_bone(name) >= 0; }
  void set_bone_visible(std::string_view name, bool is_visible);
  /// Shows another picture centred where the bone's own was; false when it shows that one already.
  bool set_bone_picture(std::string_view name, const texture& picture);

  rect local_bounds() const override;

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  struct placed_bone {
    bone_pose pose;
    matrix transform;
    double alpha = 1;
    bool visible = true;
  };

  struct shown_slot {
    texture picture;
    point position;
  };

  int find_bone(std::string_view name) const;
  void place_bones() const;

  std::shared_ptr<const skeleton_data> skeleton_;
  std::shared_ptr<const texture_atlas> atlas_;
  const skeleton_data::animation* animation_ = nullptr;
  double time_ = 0;
  mutable std::vector<placed_bone> bones_;
  std::vector<shown_slot> slots_;
  signal<const std::string&> completed_;
  connection on_clock_;
};

}  // namespace qm
