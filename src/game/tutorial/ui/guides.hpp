#pragma once

#include "engine/display/sprite.hpp"

namespace qm {

class armature;

/// An animation that points something out. It may be placed and shown before it has loaded.
class guide : public sprite {
 public:
  static constexpr event<> EVENT_LOADED{"event_loaded"};
  /// Carries the file's URL.
  static constexpr event<std::string> EVENT_LOAD_FAILED{"event_load_failed"};

  /// Starts the load, which may complete before it returns.
  void init();
  bool is_loaded() const { return is_loaded_; }

  void show(point origin);
  void hide();
  void clear() { loading_.cancel(); }

 protected:
  explicit guide(const char* armature_name);

 private:
  void on_loaded();
  void refresh_animation();

  const char* armature_name_;
  bool is_loaded_ = false;
  ptr<armature> animation_;
  connection loading_;
};

class tap_guide : public guide {
 public:
  /// From the point that the hand taps to the guide's origin.
  static constexpr double OFFSET_X = -54, OFFSET_Y = -62;

  tap_guide() : guide("tap") {}

  void tap(point tapped) { show({tapped.x + OFFSET_X, tapped.y + OFFSET_Y}); }
  point tapped() const { return {x - OFFSET_X, y - OFFSET_Y}; }
};

class arrow_highlight : public guide {
 public:
  arrow_highlight() : guide("arrow_highlight") {}
};

}  // namespace qm
