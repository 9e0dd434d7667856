/*
 * Joins a recycling list to its touch scrolling and keeps the flag that lets rows put off their
 * drawing during a fast glide. The decorator announces such a glide; its start sets the flag, and
 * its end clears it and, if asked, redraws the attached rows.
 */
#include "game/ui/common/list_obj.hpp"

#include "game/ui/util/gpu/util.hpp"

namespace qm::ui {

list_obj::list_obj(double width, double height, const list_layout& layout)
    : list_(make_list_bg(*this, {0, 0, width, height}), layout),
      flings_(scroll_.on(scroll_decorator::EVENT_STRONG_AUTO_MOVE,
                         [this](const strong_auto_move& change) { on_strong_auto_move(change); })) {}

void list_obj::make_list(std::span<const int> records, const list::row_maker& make_row) {
  is_strong_auto_move_ = false;
  list_.make(records, make_row);
}

void list_obj::show() {
  scroll_.add_event();
  visible = true;
}

void list_obj::hide() {
  scroll_.remove_event();
  // Removing the listener stops a glide without an event, so the flag has to be dropped by hand.
  is_strong_auto_move_ = false;
  visible = false;
}

void list_obj::clear() {
  hide();
  list_.clear();
}

void list_obj::on_strong_auto_move(const strong_auto_move& change) {
  is_strong_auto_move_ = change.is_start;
  if (change.need_refresh) list_.refresh();
}

}  // namespace qm::ui
