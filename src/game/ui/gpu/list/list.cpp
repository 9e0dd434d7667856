/*
 * Keeps one row per record but only a small ring of slots on the display. `make` fills rows in
 * order and attaches the first ones; later the subclass moves the window of attached rows by one
 * at a time, and the slot freed at one end takes the row entering at the other. `info_index_` is
 * the number of records in use, which can be less than the number of rows, since spare rows are
 * kept for the next `make`.
 */
#include "game/ui/gpu/list/list.hpp"

namespace qm::ui {

list::list(ptr<sprite> viewport, int max_slots)
    : viewport_(std::move(viewport)), mask_(viewport_->add<sprite>()), max_item_sprite_count_(max_slots) {}

void list::make(std::span<const int> records, const row_maker& make_row) {
  reset();
  for (const int record : records) {
    if (info_index_ == std::ssize(item_vec_)) add(make_row());
    add_info(record);
  }
  calc_size();
}

void list::reset() {
  mask_->set_position(0, 0);
  current_top_item_index_ = info_index_ = 0;
  for (const auto& slot : item_sprite_vec_) slot->visible = false;
  for (const auto& row : item_vec_) row->remove_parent();
  // With all slots hidden, this also resets the subclass's scroll limits.
  calc_size();
}

void list::refresh() {
  for (list_item* row : attached_rows()) row->refresh();
}

void list::clear() {
  // Rows are detached while the slots still exist, so that each one's `reset` hook runs.
  reset();
  item_vec_.clear();
  item_sprite_vec_.clear();
  mask_->remove_children();
  viewport_->remove_from_parent();
}

std::vector<list_item*> list::attached_rows() const {
  std::vector<list_item*> rows;
  const int end = std::min(info_index_, current_top_item_index_ + max_item_sprite_count_);
  for (int i = current_top_item_index_; i < end; ++i) rows.push_back(item_vec_[i].get());
  return rows;
}

list_item* list::find_attached(int record) const {
  for (list_item* row : attached_rows()) {
    if (row->record() == record) return row;
  }
  return nullptr;
}

sprite* list::move_item_from_top_to_btm() {
  const int entering = current_top_item_index_ + max_item_sprite_count_;
  // With 10 slots and row 3 on top, row 13 enters and row 3 leaves, provided there are at least 14
  // records.
  return entering < info_index_ ? exchange_rows(current_top_item_index_++, entering) : nullptr;
}

sprite* list::move_item_from_btm_to_top() {
  if (current_top_item_index_ == 0) return nullptr;
  const int entering = --current_top_item_index_;
  return exchange_rows(entering + max_item_sprite_count_, entering);
}

void list::add(ptr<list_item> row) {
  item_vec_.push_back(std::move(row));
  // Slots are made along with the first rows, so a short list has no more slots than rows.
  if (std::ssize(item_vec_) <= max_item_sprite_count_) item_sprite_vec_.push_back(mask_->add<sprite>());
}

void list::add_info(int record) {
  const int index = info_index_++;
  // The record must be set before the row is attached, because attaching draws it.
  item_vec_[index]->set_info(record);
  if (index < max_item_sprite_count_) {
    item_sprite_vec_[index]->visible = true;
    item_vec_[index]->add_parent(*item_sprite_vec_[index]);
  }
}

sprite* list::exchange_rows(int leaving, int entering) {
  // The two rows are a full ring apart, so both map to the same slot: 3 and 13 both give 3 with 10
  // slots.
  sprite& slot = *item_sprite_vec_[entering % max_item_sprite_count_];
  item_vec_[leaving]->remove_parent();
  item_vec_[entering]->add_parent(slot);
  return &slot;
}

}  // namespace qm::ui
