#pragma once

#include "game/stages/game/game_ui/ui_sprite.hpp"
#include "game/ui/common/list_obj.hpp"

namespace qm::stages::game::game_ui {

/// A scrolling panel of the controller column. It is built hidden and empty. Showing it fills it afresh, and only while
/// it shows does it follow the game.
class tab_panel : public ui::list_obj {
 public:
  static constexpr double WIDTH = 446;

  explicit tab_panel(int slots = 7);

  void show() override;
  void hide() override;

  /// Redraws the attached rows.
  void refresh_list() { rows().refresh(); }
  /// Redraws only their buttons.
  void refresh_list_btn();

 protected:
  /// The subscriptions of the shown panel.
  virtual connections listen() = 0;
  virtual void rebuild() = 0;

  /// Shows these records in rows of that class, and keeps the player's place.
  template <class Row>
  void fill(std::span<const int> records) {
    const double offset = rows().offset();
    make_list(records, [this] { return std::make_shared<Row>(*this); });
    rows().scroll_to(offset);
  }

 private:
  connections listening_;
};

/// The indexes of all rows of a table, in its order.
template <class Table>
std::vector<int> all_indexes() {
  std::vector<int> indexes;
  for (const auto& row : Table::getInstance().data()) indexes.push_back(row.index);
  return indexes;
}

/// Those of the indexes for which a table has a row.
template <class Table>
std::vector<int> known_indexes(std::vector<int> indexes) {
  std::erase_if(indexes, [](int index) { return !Table::getInstance().get_data_using_index(index); });
  return indexes;
}

}  // namespace qm::stages::game::game_ui
