/*
 * Moves a row in and out of slots: attaching detaches it first, and draws it only once it is in
 * place.
 */
#include "game/ui/gpu/list/list_item.hpp"

namespace qm::ui {

void list_item::add_parent(sprite& slot) {
  remove_parent();
  slot.remove_children();
  slot.add_child(shared_from_this());
  refresh();
}

void list_item::remove_parent() {
  remove_from_parent();
  reset();
}

}  // namespace qm::ui
