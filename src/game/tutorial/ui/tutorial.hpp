#pragma once

#include "game/tutorial/logic/type_abstract.hpp"
#include "game/tutorial/ui/gpu_mask.hpp"

namespace qm {

class armature;

/// What a tutorial shows: two tapping hands and two arrows, placed by its script. Touches are blocked while they load.
class tutorial : public sprite {
 public:
  explicit tutorial(ptr<gpu_mask> mask);

  void init_type(tutorial_enum::type type);
  bool is_playing(int step) const { return tuto_type_ && tuto_type_->is_playing(step); }
  /// Wipes what the step before drew, and has the script draw this one.
  void show(int step, const tutorial_target_rect& target);
  void clear();

  gpu_mask& mask() const { return *mask_; }
  /// The next tap on the mask moves on.
  void add_mask_touch_event();

  void show_touch(point tapped) { show_hand(TAP_GUIDE1, tapped); }
  void show_touch2(point tapped) { show_hand(TAP_GUIDE2, tapped); }
  void show_arrow_highlight1(point origin) { guides_[ARROW_HIGHLIGHT1].place(origin); }
  void show_arrow_highlight2(point origin) { guides_[ARROW_HIGHLIGHT2].place(origin); }
  /// Where the hands are tapping.
  std::vector<point> tapped_points() const;

 private:
  enum guide_id { TAP_GUIDE1, TAP_GUIDE2, ARROW_HIGHLIGHT1, ARROW_HIGHLIGHT2, GUIDE_COUNT };

  struct guide {
    /// Null until it has loaded.
    ptr<armature> animation;
    /// Nothing while the step does not show it.
    std::optional<point> origin;

    void place(std::optional<point> new_origin);
  };

  void on_added_to_display() override;
  void load_guide(guide& loaded, const std::string& name);
  void check_complete_load();
  void show_hand(guide_id id, point tapped);

  ptr<gpu_mask> mask_;
  std::array<guide, GUIDE_COUNT> guides_;
  int guides_loading_ = 0;
  std::unique_ptr<type_abstract> tuto_type_;
  connections loading_;
  connection mask_touch_;
};

}  // namespace qm
