#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm::stages::game {

/// The picture of the current stage's map, which fades out and in when the journey enters another.
class bg_list : public sprite {
 public:
  /// The first picture, or the first after `clear_bg`, has faded in.
  static constexpr event<> EVENT_COMPLETE_LOAD{"event_complete_load"};
  /// The name of the map that follows the one shown.
  static constexpr event<std::string> EVENT_ENTER_MAP{"event_enter_map"};

  bg_list() { touchable = false; }

  /// True when the picture fits that stage already. A negative stage is refused.
  bool set_bg(int stage);
  /// Makes the next `set_bg` a first load; the picture on screen stays until the new one has faded in over it.
  void clear_bg();

 private:
  void load(const std::string& url);
  void fade_in(const texture& picture, std::uint32_t tint);
  /// Stops the fades under way: a picture that was fading in shows whole, and the one that it covered goes.
  void settle();

  std::optional<int> map_index_;
  bool is_first_load_ = false;
  ptr<image> picture_;
  /// The last run's picture, under the first of the next.
  ptr<image> covered_;
  connection loading_;
};

}  // namespace qm::stages::game
