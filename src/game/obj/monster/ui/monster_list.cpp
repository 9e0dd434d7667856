/*
 * Keeps at most one monster on the field and removes it once it asks to go. Removal waits for the
 * next update here, so a monster is never destroyed by its own update.
 */
#include "game/obj/monster/ui/monster_list.hpp"

#include "game/ui/util/gpu/util.hpp"

namespace qm::obj {

bool monster_list::make_item(int index, int level, bool is_boss, double max_hp) {
  const auto* record = monster::data::local_data::getInstance().get_data_using_index(index);
  if (monster_ || !record) return false;
  monster_ = std::make_shared<live_monster>(*record, level, is_boss, max_hp, *this);
  // Must precede add_child, which may finish loading at once and send the loaded event.
  dispatch(EVENT_HP_RESET, max_hp);
  add_child(monster_);
  return true;
}

void monster_list::update(double elapsed) {
  if (!monster_) return;
  monster_->memory().reserved_remove ? clear() : monster_->update(elapsed);
}

void monster_list::refresh_position() {
  if (monster_) monster_->refresh_position();
}

void monster_list::clear() { ui::clear_widget(monster_); }

void monster_list::report_missing_file(const std::string& url) {
  // Only the latest file is remembered, so a different one is reported again.
  if (std::exchange(missing_file_, url) != url) report_load_failure(url);
}

}  // namespace qm::obj
