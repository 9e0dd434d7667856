#pragma once

#include "engine/motion/armature.hpp"
#include "engine/runtime/bytes.hpp"
#include "game/common_lib/file_loader/load_failure.hpp"

namespace qm::ui {

/// Holds one armature and plays its animations by name. Until it has one, and after `clear`, it refuses everything.
class armature_base_set : public event_dispatcher {
 public:
  /// The armature is built and still; the listener puts it on display.
  static constexpr event<ptr<armature>> EVENT_LOADED{"event_loaded"};
  /// The name of the animation.
  static constexpr event<std::string> EVENT_ANI_COMPLETE{"event_ani_complete"};

  armature_base_set() = default;
  armature_base_set(const armature_base_set&) = delete;
  virtual ~armature_base_set() = default;

  /// "" is the first animation. False for an unknown one and, unless forced, for the one that plays.
  bool start(std::string_view name = "", bool is_force = false);
  /// Keeps the pose.
  bool stop();
  /// The animations are made for 24.
  bool set_fps(double fps);
  /// Also takes the armature off display.
  virtual void clear();

  /// The armature, which is its own display clip.
  const ptr<armature>& armatureClip() const { return armature_; }
  const std::string& armature_name() const { return armature_name_; }
  bool is_playing() const { return armature_ && armature_->is_playing(); }
  /// Empty while nothing plays.
  std::string_view ani_name() const { return is_playing() ? armature_->animation_name() : ""; }

 protected:
  void hold(ptr<armature> built);

  std::string armature_name_;

 private:
  ptr<armature> armature_;
  connection completions_;
};

/// Builds its armature from an animation file. Listen before loading: a file that is at hand is announced at once.
class armature_set : public armature_base_set {
 public:
  void init_using_loader(const std::string& url, std::string name, fail_callback on_fail = report_load_failure);
  void init_using_byte_array(const std::string& url, bytes_view file, std::string name);

  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  /// Also calls off a load that is under way.
  void clear() override;

 private:
  void build();
  void set_visible(bool is_visible);

  connection loading_;
};

/// A still armature of a loaded file, for either display list; null for a name that is not loaded.
ptr<armature> set_armature(const std::string& name);
ptr<armature> set_native_armature(const std::string& name);

}  // namespace qm::ui
