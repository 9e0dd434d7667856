/*
 * Ties a panel's subscriptions to its visibility: showing it subscribes and then fills the list,
 * and hiding it unsubscribes.
 */
#include "game/stages/game/game_ui/tab_panel.hpp"

#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"

namespace qm::stages::game::game_ui {

tab_panel::tab_panel(int slots) : list_obj(WIDTH, enums::HEIGHT() - game_enum::POPUP_Y, {.slots = slots, .gap = -2}) {
  set_position(16, game_enum::POPUP_Y);
  list_obj::hide();
}

void tab_panel::show() {
  // Showing a visible panel again must not rebuild its list.
  if (visible) return;
  list_obj::show();
  listening_ = listen();
  // Any panel can be brought up under the language picker.
  listening_.push_back(lang_manager::getInstance().on(lang_manager::EVENT_LOAD_COMPLETE, [this] { refresh_list(); }));
  rebuild();
}

void tab_panel::hide() {
  listening_.clear();
  list_obj::hide();
}

void tab_panel::refresh_list_btn() {
  // The cast is unchecked, so a panel may hold only rows derived from tab_row.
  for (ui::list_item* row : rows().attached_rows()) static_cast<tab_row*>(row)->refresh_list_btn();
}

}  // namespace qm::stages::game::game_ui
