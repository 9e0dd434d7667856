/*
 * Offers the amounts in STEPS as buttons, each with the damage gained and the total price for the
 * mercenary in arg_. refresh_steps computes them all from the current level, both at a refresh and
 * whenever the gold changes. A press goes to buy, which checks the level again, since it may have
 * moved since the buttons were written. A purchase closes the popup and then asks for the level-up
 * effect.
 */
#include "game/ui/popups/multi_levelup/multi_levelup.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

using logic::levelup::levelup_info_manager;
using logic::levelup::levelup_manager;
using logic::levelup::levelup_enum::MAX_LEVEL;
using logic::user::user_data;
namespace shop_enum = logic::shop::shop_enum;

constexpr std::size_t COLUMNS = 3;

const logic::levelup::data::levelup_data* find_row(int index) {
  return logic::levelup::data::local_data::getInstance().get_data_using_index(index);
}

}  // namespace

void multi_levelup::init() { make_atlas(side_panel::atlas()); }

void multi_levelup::init_contents() {
  side_panel::init_frame(group(), lang_enum::TXT_MULTI_LEVELUP);
  init_message(group(), {44, 98, 392, 84}, text_of(lang_enum::TXT_MULTI_LEVELUP_DESC), 22);
  side_panel::init_close_btn(group(), quiet_closing_click());

  for (std::size_t i = 0; i < STEPS.size(); ++i) {
    const std::size_t line = i / COLUMNS;
    const auto step = group().add<sprite>();
    step->set_position(28 + 144.0 * static_cast<double>(i % COLUMNS), 196 + 152.0 * static_cast<double>(line));
    init_img(*step, atlas(), "step");
    init_message(*step, {8, 10, 120, 34}, "Lv.UP " + std::to_string(STEPS[i]), 20)->set_color(GOLD_COLOR);
    btn_steps_[i] = step->add<btn_levelup>([this, i] { buy(STEPS[i]); });
    btn_steps_[i]->y = 48;
  }
  // Registered after the loop, as refresh_steps uses every entry of btn_steps_.
  hold(user_data::getInstance().on(user_data::EVENT_REFRESH_GOLD, [this] { refresh_steps(); }));
}

void multi_levelup::refresh() {
  refresh_steps();
  logic::log::track_page_view("multi levelup");
}

void multi_levelup::refresh_steps() {
  const auto* row = find_row(arg_.index);
  // Without a row the buttons keep what they showed; buy refuses such an index too.
  if (!row) return;
  const auto& rules = levelup_manager::getInstance();
  const int level = levelup_info_manager::getInstance().get_lv(row->index);
  const auto damage_at = [&](int at) { return rules.calc_damage(row->buff_type, at, row->index); };

  for (std::size_t i = 0; i < STEPS.size(); ++i) {
    const int target = level + STEPS[i];
    // Reaching MAX_LEVEL exactly is still on sale; only a step that would pass it is marked as
    // max. A step is not cut down to the levels that remain.
    if (target > MAX_LEVEL) {
      btn_steps_[i]->set_max();
    } else {
      // The gain is the difference between two damages, not the damage at the target. At level 10,
      // a step of 25 compares levels 35 and 10 and asks the price from 11 to 35, as level 10 is
      // already owned.
      btn_steps_[i]->set_info(row->buff_type, damage_at(target) - damage_at(level),
                              {shop_enum::PAY_TYPE_GOLD, rules.calc_cost_total(row->index, level + 1, target)});
    }
  }
}

void multi_levelup::buy(int add_lv) {
  // A tap during the closing fade would buy again, at a price that was never shown.
  if (clicked() || !find_row(arg_.index)) return;
  // Too few levels are left for this step, so nothing is bought and the buttons are written anew.
  if (levelup_info_manager::getInstance().get_lv(arg_.index) + add_lv > MAX_LEVEL) {
    refresh_steps();
  } else if (levelup_manager::getInstance().buy_level(arg_.index, add_lv) == shop_enum::BUY_OK) {
    // Only BUY_OK gets here; after another result the popup stays open. The effect is held back
    // until the popup has closed.
    close_after([this] {
      logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_LEVELUP_EFFECT, arg_.index);
    });
  }
}

}  // namespace qm::ui::popups
