/*
 * Keeps the list of mercenaries as long as the player's progress and gold allow. The end of the
 * list is stored in the level-up manager and not in the panel, so it outlasts hiding and showing.
 * A change of gold either lengthens the list or just redraws the buttons, and a reset builds it
 * anew.
 */
#include "game/stages/game/game_ui/tab_levelup/tab_levelup.hpp"

#include <numeric>

#include "game/logic/game/game_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/stages/game/game_ui/tab_levelup/mercenary_row.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::levelup;
using logic::user::user_data;

/// The position at which the list should end now.
int last_to_reveal() {
  const auto& company = levelup_manager::getInstance();
  const auto is_within_reach = [&company](int index) {
    return levelup_info_manager::getInstance().get_info(index) ||
           user_data::getInstance().can_pay(logic::shop::shop_enum::PAY_TYPE_GOLD, company.calc_cost(1, index));
  };
  const int last_of_all = data::local_data::getInstance().data_length() - 1;
  // The walk starts at the stored end, which is why the list does not shrink. If that is 3, with 3
  // hired, 4 affordable and 5 neither, it passes 3 and 4 and stops at 5. An empty table makes
  // last_of_all -1, and that is the result.
  int last = std::min(std::max(company.last_item_index(), 0), last_of_all);
  while (last < last_of_all && is_within_reach(last)) ++last;
  return last;
}

}  // namespace

bool tab_levelup::set_target(int index) {
  if (index >= 0) rows().scroll_to_row(index);
  return index >= 0;
}

std::optional<point> tab_levelup::get_pic_pos(int index) const {
  // The unchecked cast holds because reveal() fills this panel with mercenary_row alone. A row
  // that is not attached gives null.
  const auto* row = static_cast<const mercenary_row*>(rows().find_attached(index));
  return row ? row->get_pic_pos() : std::nullopt;
}

tutorial_target_rect tab_levelup::get_btn_pos(int index) const {
  const auto* row = static_cast<const mercenary_row*>(rows().find_attached(index));
  return row ? row->get_btn_pos() : std::nullopt;
}

connections tab_levelup::listen() {
  auto& company = levelup_manager::getInstance();
  auto& game = logic::game::game_manager::getInstance();
  return {game.on(game_enum::EVENT_TOTURIAL_START, [this] { follow_tutorial(); }),
          game.on(game_enum::EVENT_TOTURIAL_END, [this] { follow_tutorial(); }),
          company.on(levelup_manager::EVENT_REFRESH, [this] { refresh_list(); }),
          company.on(levelup_manager::EVENT_RESET, [this] { rebuild(); }),
          user_data::getInstance().on(user_data::EVENT_REFRESH_GOLD, [this] { on_refresh_gold(); })};
}

void tab_levelup::rebuild() {
  follow_tutorial();
  // This must come before the scrolling, since it makes the rows and may move the stored end that
  // the next line reads.
  reveal();
  set_target(levelup_manager::getInstance().last_item_index());
}

// The tutorial's holes stay where they are, so the buttons under them must too.
void tab_levelup::follow_tutorial() { set_scrollable(!tutorial_manager::getInstance().is_playing()); }

void tab_levelup::reveal() {
  const int last = last_to_reveal();
  // The -1 of an empty table is not stored. It still serves below, where last + 1 makes an empty
  // list.
  if (last >= 0) levelup_manager::getInstance().set_last_item_index(last);
  std::vector<int> revealed(last + 1);
  std::iota(revealed.begin(), revealed.end(), 0);
  fill<mercenary_row>(revealed);
}

void tab_levelup::on_refresh_gold() {
  // The rows are made anew only if the list has to grow. Otherwise new gold can alter just what
  // the buttons offer.
  last_to_reveal() > levelup_manager::getInstance().last_item_index() ? reveal() : refresh_list_btn();
}

}  // namespace qm::stages::game::game_ui
