/*
 * Keeps at most one tab selected, with its button disabled and its panel on show. `current_` holds
 * the selection, and `find` turns it into the entry with the button and panel. A selection first
 * clears the old one, then shows the new panel and sends the events that close the side panels.
 * Hiding the strip leaves `current_` alone, so `show` can bring the same panel back.
 */
#include "game/stages/game/game_ui/hud/tab_list.hpp"

#include "game/logic/game/game_manager.hpp"

namespace qm::stages::game::game_ui {

tab_btn::tab_btn(std::string_view normal, std::string_view selected, point position, ui::callback on_click)
    : button(ingame_texture(normal)) {
  // Selected is the button's disabled state, so the second picture goes there, and the alpha of 1
  // keeps it from fading.
  disabled_state = ingame_texture(selected);
  scale_when_down = alpha_when_disabled = 1;
  set_position(position.x, position.y);
  set_callback(std::move(on_click));
}

tab_list::tab_list(const tab_panels& panels) {
  x = -2;
  add_tab(TAB_LEVEL_UP, 2, ui::art::controller_btn_lv_up, ui::art::controller_btn_lv_up_on, panels.levelup);
  add_tab(TAB_BUFF, 119, ui::art::controller_btn_buff, ui::art::controller_btn_buff_on, panels.buff);
  add_tab(TAB_ITEM, 239, ui::art::controller_btn_item, ui::art::controller_btn_item_on, panels.item);
  add_tab(TAB_MENU, 359, ui::art::controller_btn_menu, ui::art::controller_btn_menu_on, panels.menu);
}

bool tab_list::select_item_using_index(int id) {
  const tab* chosen = find(id);
  if (!chosen || id == current_) return false;

  // This must come before `current_` is set, as it resets `current_` to `TAB_NONE` and hides every
  // panel.
  unselect_all();
  current_ = chosen->id;
  chosen->btn->select();
  chosen->panel->show();

  auto& game = logic::game::game_manager::getInstance();
  game.dispatch_event(game_enum::EVENT_ACHIEVEMENT_HIDE);
  game.dispatch_event(game_enum::EVENT_SKILL_HIDE);
  return true;
}

void tab_list::reset() {
  if (current_ == TAB_NONE) select_item_using_index(TAB_LEVEL_UP);
}

void tab_list::unselect_all() {
  // No entry has the id `TAB_NONE`, so with nothing selected `find` gives null and only the panels
  // are hidden.
  if (const tab* selected = find(std::exchange(current_, TAB_NONE))) selected->btn->unselect();
  hide_panels();
}

void tab_list::show() {
  if (const tab* selected = find(current_)) {
    hide_panels();
    selected->panel->show();
  } else {
    // With nothing selected, this falls back to the level-up tab.
    reset();
  }
  visible = true;
}

void tab_list::hide() {
  hide_panels();
  visible = false;
}

tutorial_target_rect tab_list::get_tab_pos(int id) const {
  const tab* found = find(id);
  return found ? target_rect_of(*found->btn) : std::nullopt;
}

void tab_list::add_tab(tab_id id, double left, std::string_view normal, std::string_view selected,
                       ptr<tab_panel> panel) {
  const auto on_click = [this, id] {
    select_item_using_index(id);
    play_button_sound();
    advance_intro();
  };
  tabs_.push_back({id, add<tab_btn>(normal, selected, point{left, 0}, on_click), std::move(panel)});
}

const tab_list::tab* tab_list::find(int id) const {
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [id](const tab& each) { return each.id == id; });
  return found == tabs_.end() ? nullptr : &*found;
}

void tab_list::hide_panels() {
  for (const tab& each : tabs_) each.panel->hide();
}

}  // namespace qm::stages::game::game_ui
