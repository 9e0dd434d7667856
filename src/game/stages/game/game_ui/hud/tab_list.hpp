#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"

namespace qm::stages::game::game_ui {

/// A button with two pictures. While it is selected it shows the second and takes no taps.
class tab_btn : public button {
 public:
  tab_btn(std::string_view normal, std::string_view selected, point position, ui::callback on_click);

  void select() { enabled = false; }
  void unselect() { enabled = true; }
};

struct tab_panels {
  ptr<tab_panel> levelup, buff, item, menu;
};

/// The strip of tabs over the controller column, which shows the panel of the selected one.
class tab_list : public sprite {
 public:
  enum tab_id { TAB_NONE = -1, TAB_LEVEL_UP, TAB_BUFF = 2, TAB_ITEM, TAB_MENU };

  explicit tab_list(const tab_panels& panels);

  /// Also has the side panels closed. False for the selected tab and for an unknown id.
  bool select_item_using_index(int id);
  /// Selects the first tab if none is.
  void reset();
  void unselect_all();
  void show();
  /// The selection stays.
  void hide();

  tab_id current_tab() const { return current_; }
  tutorial_target_rect get_tab_pos(int id) const;

 private:
  struct tab {
    tab_id id;
    ptr<tab_btn> btn;
    ptr<tab_panel> panel;
  };

  void add_tab(tab_id id, double left, std::string_view normal, std::string_view selected, ptr<tab_panel> panel);
  const tab* find(int id) const;
  void hide_panels();

  std::vector<tab> tabs_;
  tab_id current_ = TAB_NONE;
};

}  // namespace qm::stages::game::game_ui
