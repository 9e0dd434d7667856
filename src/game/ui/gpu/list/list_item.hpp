#pragma once

#include "engine/display/sprite.hpp"

namespace qm::ui {

/// A row of a list. It is built once and then shows one record after another; a record is the number by which the row
/// finds its data. Only while it is attached to a slot is it drawn.
class list_item : public sprite {
 public:
  list_item(double width, double height) : size_{0, 0, width, height} {}

  void set_info(int record) { record_ = record; }
  int record() const { return record_; }

  void add_parent(sprite& slot);
  void remove_parent();
  bool is_attached() const { return parent() != nullptr; }

  /// Draws the record. Runs on every attach.
  virtual void refresh() = 0;

  rect local_bounds() const override { return size_; }

 protected:
  /// Runs on every detach.
  virtual void reset() {}

 private:
  rect size_;
  int record_ = -1;
};

}  // namespace qm::ui
