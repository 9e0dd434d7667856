#pragma once

#include "game/ui/gpu/decorator/scroll_decorator.hpp"
#include "game/ui/gpu/list/listv.hpp"

namespace qm::ui {

/// A vertical list with its viewport and its scrolling by touch.
class list_obj : public sprite {
 public:
  list_obj(double width, double height, const list_layout& layout);

  /// Shows these records from the top.
  void make_list(std::span<const int> records, const list::row_maker& make_row);

  /// A hidden list does not scroll.
  virtual void show();
  virtual void hide();
  virtual void clear();
  /// Until it is next shown or hidden.
  void set_scrollable(bool scrolls) { scrolls ? scroll_.add_event() : scroll_.remove_event(); }

  listv& rows() { return list_; }
  const listv& rows() const { return list_; }
  /// While this holds, rows need not draw: they are refreshed when it ends.
  bool is_strong_auto_move() const { return is_strong_auto_move_; }
  /// Whether a press on a row is meant as a click, and not as the end of a drag.
  bool enable_click_list() const { return scroll_.enable_click_list(); }

 private:
  void on_strong_auto_move(const strong_auto_move& change);

  listv list_;
  scrollv_decorator scroll_{list_};
  bool is_strong_auto_move_ = false;
  connection flings_;
};

}  // namespace qm::ui
