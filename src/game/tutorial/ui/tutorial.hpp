#pragma once

#include "game/tutorial/logic/type_abstract.hpp"
#include "game/tutorial/ui/gpu_mask.hpp"
#include "game/tutorial/ui/guides.hpp"

namespace qm {

/// What a tutorial shows: two tapping hands and two arrows, placed by its script. Touches are blocked while they load.
class tutorial : public sprite {
 public:
  explicit tutorial(ptr<gpu_mask> mask);

  /// Keeps a script of that type, with the new info, or else makes one. False for a type without a script.
  bool init_type(tutorial_enum::type type, std::any info = {});
  bool is_playing(int step) const { return tuto_type_ && tuto_type_->is_playing(step); }
  /// Wipes what the step before drew, and has the script draw this one.
  void show(int step, const tutorial_target_rect& target = {});
  void hide() { visible = false; }
  void clear();

  gpu_mask& mask() const { return *mask_; }
  /// The next tap on the mask moves on.
  void add_mask_touch_event();

  void show_touch(point tapped) { tap_guide1_->tap(tapped); }
  void hide_touch() { tap_guide1_->hide(); }
  void show_touch2(point tapped) { tap_guide2_->tap(tapped); }
  void hide_touch2() { tap_guide2_->hide(); }
  void show_arrow_highlight1(point origin) { arrow_highlight1_->show(origin); }
  void hide_arrow_highlight1() { arrow_highlight1_->hide(); }
  void show_arrow_highlight2(point origin) { arrow_highlight2_->show(origin); }
  void hide_arrow_highlight2() { arrow_highlight2_->hide(); }
  /// Where the hands are tapping.
  std::vector<point> tapped_points() const;

 private:
  std::array<guide*, 4> guides() const;
  void on_added_to_display() override;
  void check_complete_load();
  void end_loading();

  ptr<gpu_mask> mask_;
  ptr<tap_guide> tap_guide1_ = add<tap_guide>();
  ptr<tap_guide> tap_guide2_ = add<tap_guide>();
  ptr<arrow_highlight> arrow_highlight1_ = add<arrow_highlight>();
  ptr<arrow_highlight> arrow_highlight2_ = add<arrow_highlight>();
  std::unique_ptr<type_abstract> tuto_type_;
  /// Empty unless the loading circle is up for the guides.
  connections loading_;
  connection mask_touch_;
};

}  // namespace qm
