/*
 * Scrolls by shifting the mask, and recycles slots when the attached rows no longer cover the
 * viewport. Each move sets the offset first and then checks it against two limits, which shift by
 * one row's pitch with every recycled slot. At an end of the list the offset is put back to the
 * limit.
 */
#include "game/ui/gpu/list/listv.hpp"

#include <cmath>

namespace qm::ui {

listv::listv(ptr<sprite> viewport, const list_layout& layout)
    : list(std::move(viewport), layout.slots), layout_(layout) {}

move_result listv::move(int, int dy) { return scroll_to(offset() + dy); }

move_result listv::scroll_to(double offset) {
  mask_->y = offset;
  return check_out_of_region();
}

double listv::pitch() const { return item_vec_.empty() ? 0 : item_vec_.front()->height() + layout_.gap; }

void listv::calc_size() {
  double bottom = layout_.start.y;
  for (const auto& slot : item_sprite_vec_) {
    if (!slot->visible) continue;
    slot->set_position(layout_.start.x, bottom);
    bottom += pitch();
  }
  current_top_ = 0;
  // Ten rows of 50 in a viewport of 300 give -200; rows that all fit give 0, and nothing scrolls.
  current_btm_ = std::min(0.0, viewport_->height() - bottom);
}

move_result listv::check_out_of_region() {
  const bool is_above = offset() > current_top_;
  if (!is_above && offset() >= current_btm_) return move_result::MOVE_RESULT_OK;

  // A reference, because recycling shifts the limit and the final clamp needs its latest value.
  const double& bound = is_above ? current_top_ : current_btm_;
  // At -270 with a limit of -200 and a pitch of 50, this is 1, so two slots are recycled and the
  // limit becomes -300.
  const double rows_beyond = pitch() > 0 ? std::floor(std::abs(offset() - bound) / pitch()) : 0;
  for (int recycled = 0; recycled <= rows_beyond; ++recycled) {
    if (is_above ? recycle_upwards() : recycle_downwards()) continue;
    mask_->y = bound;
    return recycled == 0 ? move_result::MOVE_RESULT_FAIL_ALREADY_END : move_result::MOVE_RESULT_FAIL;
  }
  return move_result::MOVE_RESULT_OK;
}

bool listv::recycle_downwards() {
  sprite* slot = move_item_from_top_to_btm();
  if (!slot) return false;
  // The slot jumps a full ring down, just below the last row.
  slot->y += pitch() * layout_.slots;
  current_top_ = std::max(current_top_ - pitch(), offset());
  current_btm_ -= pitch();
  return true;
}

bool listv::recycle_upwards() {
  sprite* slot = move_item_from_btm_to_top();
  if (!slot) return false;
  slot->y -= pitch() * layout_.slots;
  // The top limit cannot rise above 0, where the first row is at its start.
  current_top_ = std::min(current_top_ + pitch(), 0.0);
  current_btm_ = std::min(current_btm_ + pitch(), offset());
  return true;
}

}  // namespace qm::ui
