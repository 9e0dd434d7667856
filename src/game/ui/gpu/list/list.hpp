#pragma once

#include <span>

#include "game/ui/gpu/list/list_item.hpp"
#include "game/ui/gpu/visual_component.hpp"

namespace qm::ui {

/// Shows any number of records through a few slots. Every record has a row; the rows within reach of the viewport are
/// attached to the slots, which form a ring that a subclass lays out and turns as the content moves.
class list : public visual_component {
 public:
  static constexpr int DEFAULT_MAX_ITEM_SPRITE_COUNT = 10;

  using row_maker = std::function<ptr<list_item>()>;

  list(ptr<sprite> viewport, int max_slots);
  list(const list&) = delete;

  /// Shows these records from the top. Rows are reused in order, and made where they run out.
  void make(std::span<const int> records, const row_maker& make_row);
  /// Detaches every row and returns to the top.
  void reset();
  /// Redraws the attached rows.
  void refresh();
  /// Lets go of the rows and takes the viewport off its parent.
  void clear();

  void show() { viewport_->visible = true; }
  void hide() { viewport_->visible = false; }

  /// The rows that are in a slot, top first.
  std::vector<list_item*> attached_rows() const;
  /// Null unless the row of that record is in a slot.
  list_item* find_attached(int record) const;

  sprite& viewport() override { return *viewport_; }
  /// What moves behind the viewport.
  sprite& mask() { return *mask_; }

 protected:
  /// Places the visible slots and works out how far they can move.
  virtual void calc_size() = 0;

  /// Passes the slot at one end of the ring to the row beyond the other end and returns it; null when there is no
  /// such row.
  sprite* move_item_from_top_to_btm();
  sprite* move_item_from_btm_to_top();

  ptr<sprite> viewport_;
  ptr<sprite> mask_;
  std::vector<ptr<list_item>> item_vec_;
  /// Row `i` is only ever shown in slot `i` modulo their number.
  std::vector<ptr<sprite>> item_sprite_vec_;

 private:
  void add(ptr<list_item> row);
  void add_info(int record);
  sprite* exchange_rows(int leaving, int entering);

  int max_item_sprite_count_;
  int current_top_item_index_ = 0;
  int info_index_ = 0;
};

}  // namespace qm::ui
