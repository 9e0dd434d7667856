/*
 * Fills the tab with one row per index of the skill table, and the row uses its index for every
 * lookup in the managers. The texts and icon are drawn apart from the button, because only the
 * button has to follow the clock: the cooltime event asks for a refresh of the buttons alone. A
 * button takes the first state that fits, in the order locked, cooling down, ready.
 */
#include "game/stages/game/game_ui/tab_skill/tab_skill.hpp"

#include "engine/runtime/numbers.hpp"
#include "game/logic/digit/digit_manager.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/item/item_enum.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/shop/shop_enum.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/skill_enum.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/util/util_time.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::skill;
namespace item_enum = logic::item::item_enum;
namespace util_time = logic::util::util_time;

// Turns a percentage into a fraction: an effect value of 20 gives 0.2.
double item_share(int item) { return logic::item::item_info_manager::getInstance().get_effect_value(item) / 100.0; }

class skill_row : public paper_row {
 public:
  explicit skill_row(const tab_panel& panel) : paper_row(panel, {.has_note = true}) {}

 private:
  const data::skill_data& skill() const { return *data::local_data::getInstance().get_data_using_index(record()); }

  void draw_info() override {
    // The share is added here: a duration of 30 with an effect value of 20 gives 30 * 1.2 = 36.
    const double period = round_half_up(skill().duration * (1 + item_share(item_enum::TYPE_HAT)));
    // The share is taken off here, so an effect value of 100 brings the cooldown to 0. Anything
    // below 1 leaves the note empty.
    const double cooldown = skill().cooltime * util_time::MIN * (1 - item_share(item_enum::TYPE_CLOAK));
    set_texts(skill().name(), fill_placeholders(skill().desc(), {plain_number(period)}),
              cooldown < 1 ? "" : text_of(lang_enum::TXT_COOLTIME, {util_time::time_to_str_brief(cooldown)}));
    set_icon(skill().file_path);
  }

  void draw_button() override {
    // The lock is tested first, so a skill short of rebirths shows its requirement whatever its
    // cooldown.
    if (!skill_manager::getInstance().has_enough_rebirth_count(record())) return draw_locked();

    const double cooldown = round_half_up(skill_info_manager::getInstance().get_cooltime_remain_time(record()));
    if (count_down(cooldown, text_of(lang_enum::TXT_COOLDOWN))) return;

    const std::string use = text_of(lang_enum::TXT_USE);
    // This one type has a ruby price on its button, read from the formula values at each draw. The
    // rest get a bare caption.
    if (record() != skill_enum::TYPE_POWER_UP2) return btn_->set_caption(use);
    btn_->set_price(use, {logic::shop::shop_enum::PAY_TYPE_RUBY, logic::formula::values().skill_power_up2_cost});
  }

  void draw_locked() {
    // The text gets the count twice, as digits and as the unit made for it.
    const int count = skill().rebirth_count;
    const std::string ending = logic::digit::digit_manager::getInstance().make_unit(count);
    btn_->set_lines(text_of(lang_enum::TXT_REQUIRED),
                    text_of(lang_enum::TXT_REBIRTH_REQUIRE, {std::to_string(count), ending}));
    btn_->set_enabled(false);
  }

  void on_click() override {
    // use_skill can refuse, and then the button stays as it was.
    if (skill_manager::getInstance().use_skill(record())) draw_button();
  }
};

}  // namespace

connections tab_skill::listen() {
  // The callback holds this tab, so the connection must not outlive it.
  return {skill_manager::getInstance().on(skill_manager::EVENT_REFRESH_COOLTIME, [this] { refresh_list_btn(); })};
}

void tab_skill::rebuild() {
  rows().reset();
  fill<skill_row>(all_indexes<data::local_data>());
}

}  // namespace qm::stages::game::game_ui
