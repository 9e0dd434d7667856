/*
 * Lists rebirth and the buffs that keys buy, all in one kind of row. Rebirth is told apart by its
 * record number: it has no level or price, and its button opens a popup. The other rows compute
 * their present and next values from the level each time they are drawn, and a purchase goes to
 * the buff manager, whose events redraw the list.
 */
#include "game/stages/game/game_ui/tab_buff/tab_buff.hpp"

#include "engine/runtime/numbers.hpp"
#include "game/logic/buff/buff_enum.hpp"
#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::buff;
using logic::user::user_data;

class buff_row : public paper_row {
 public:
  explicit buff_row(const tab_panel& panel) : paper_row(panel, {}) {}

 private:
  bool is_rebirth() const { return record() == buff_enum::TYPE_REBIRTH; }
  int level() const { return buff_info_manager::getInstance().get_lv(record()); }
  // `calc_buff` can give a negative number where a level has no value; the text then shows 0.
  double value() const { return std::max(0.0, buff_manager::getInstance().calc_buff(record(), level())); }

  void draw_info() override {
    const data::buff_data& buff = *data::local_data::getInstance().get_data_using_index(record());
    set_texts(is_rebirth() ? buff.name() : with_level(buff.name(), level()),
              fill_placeholders(buff.desc(), {plain_number(value())}));
    set_icon(buff.file_path);
  }

  void draw_button() override {
    if (is_rebirth()) return btn_->set_caption(text_of(lang_enum::TXT_REBIRTH), 22);

    const auto& buffs = buff_manager::getInstance();
    const double next = buffs.calc_buff(record(), level() + 1);
    // A negative next value means there is no further level, so no gain is offered. Otherwise the
    // gain is rounded to one decimal: from 10 to 12.34 it is 2.34, which becomes 23.4, then 23,
    // then 2.3.
    offer_percent(next < 0 ? std::nullopt : std::optional(round_half_up((next - value()) * 10) / 10),
                  {logic::shop::shop_enum::PAY_TYPE_KEY, buffs.calc_cost(record(), level() + 1)});
  }

  void on_click() override {
    if (is_rebirth()) {
      ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_REBIRTH);
      sound_manager::getInstance().play_effect(sound_enum::SOUND_ITEM_USE);
    } else {
      buff_manager::getInstance().buy_level(record());
    }
  }
};

}  // namespace

connections tab_buff::listen() {
  auto& buffs = buff_manager::getInstance();
  // A change of keys affects only what can be paid for, so it redraws the buttons alone; a reset
  // builds the rows anew.
  return {buffs.on(buff_manager::EVENT_REFRESH, [this] { refresh_list(); }),
          buffs.on(buff_manager::EVENT_RESET, [this] { rebuild(); }),
          user_data::getInstance().on(user_data::EVENT_REFRESH_KEY, [this] { refresh_list_btn(); })};
}

void tab_buff::rebuild() {
  using namespace buff_enum;
  fill<buff_row>(known_indexes<data::local_data>({TYPE_REBIRTH, TYPE_4, TYPE_1, TYPE_5, TYPE_3, TYPE_2}));
}

}  // namespace qm::stages::game::game_ui
