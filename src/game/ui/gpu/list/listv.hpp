#pragma once

#include "game/ui/gpu/list/list.hpp"

namespace qm::ui {

struct list_layout {
  int slots = list::DEFAULT_MAX_ITEM_SPRITE_COUNT;
  /// Between rows; negative where they overlap.
  double gap = 0;
  /// Of the first row.
  point start;
};

/// The vertical list. All rows are taken to be as high as the first.
class listv : public list {
 public:
  explicit listv(ptr<sprite> viewport, const list_layout& layout = {});

  move_result move(int dx, int dy) override;

  /// 0 at the top and negative below it.
  double offset() const { return mask_->y; }
  /// These stop at the ends of the list.
  move_result scroll_to(double offset);
  void scroll_to_row(int position) { scroll_to(-pitch() * position); }

 private:
  void calc_size() override;
  double pitch() const;
  move_result check_out_of_region();
  bool recycle_downwards();
  bool recycle_upwards();

  list_layout layout_;
  /// The offsets between which the attached rows cover the viewport.
  double current_top_ = 0;
  double current_btm_ = 0;
};

}  // namespace qm::ui
