/*
 * Lists the achievements, and lets the player claim the reward of each one that is reached. A row
 * looks up its goal by its record number and takes progress and claimed state from the managers,
 * so it keeps no copy that could go stale. The refresh event redraws either one row or the whole
 * list. Rebuilding starts the list afresh and may also ask for the first advertisement.
 */
#include "game/stages/game/game_ui/tab_achievement/tab_achievement.hpp"

#include <fmt/core.h>

#include "game/logic/achievement/achievement_enum.hpp"
#include "game/logic/achievement/achievement_info_manager.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::achievement;

class achievement_row : public paper_row {
 public:
  explicit achievement_row(const tab_panel& panel)
      : paper_row(panel, {.has_icon = false, .has_note = true}),
        achieved_(ui::init_img(*content_, ui::art::achieved, {.x = btn_->x, .y = btn_->y})) {}

 private:
  const data::achievement_data& goal() const { return *data::local_data::getInstance().get_data_using_index(record()); }

  ui::price reward() const {
    return {achievement_enum::convert_pay_type_from_reward(goal().reward_type), goal().reward_count};
  }

  void draw_info() override {
    const data::achievement_data& shown = goal();
    // Gold and total DPS go through `amount_text`, other targets through `plain_number`. Progress
    // and goal use the same one, as in "[3/10]".
    const bool counts_amounts = shown.target_type == achievement_enum::TARGET_MY_GOLD ||
                                shown.target_type == achievement_enum::TARGET_TOTAL_DPS;
    const auto text = counts_amounts ? ui::amount_text : plain_number;
    const double progress = achievement_info_manager::getInstance().get_current_value(record());
    set_texts(shown.name(), shown.desc(), fmt::format("[{}/{}]", text(progress), text(shown.count)));
  }

  void draw_button() override {
    const bool is_claimed = achievement_info_manager::getInstance().did_get(record());
    if (achieved_) achieved_->visible = is_claimed;
    btn_->visible = !is_claimed;
    const ui::price offered = reward();
    // A negative pay type means that the reward has no price to draw, so the button keeps its old
    // text and is disabled.
    const bool is_payable = offered.pay_type >= 0;
    if (is_payable) btn_->set_price(text_of(lang_enum::TXT_GET), offered);
    btn_->set_enabled(is_payable && achievement_manager::getInstance().is_enable_get(record()));
  }

  void on_click() override {
    // When the manager refuses the claim, no popup may announce a reward.
    if (!achievement_manager::getInstance().take_reward(record())) return;
    const ui::price paid = reward();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_TAKE_REWARD,
                                                      pay_value_arg{paid.pay_type, paid.amount});
    // Redrawn after the claim, so that the achieved mark can take the button's place.
    draw_button();
  }

  ptr<image> achieved_;
};

/// On iOS, the first opening in a run shows an advertisement.
void request_initial_ad() {
  // The game manager's flag is only read here, not set.
  if (!enums::is_ios() || logic::game::game_manager::getInstance().did_show_initial_ads()) return;
  logic::reward::reward_manager::getInstance().dispatch_show_ad(false, game_enum::AD_TYPE_UNITY_ADS,
                                                                game_enum::AD_REWARD_NONE);
}

}  // namespace

connections tab_achievement::listen() {
  return {achievement_manager::getInstance().on(achievement_manager::EVENT_REFRESH, [this](int index) {
    // One index stands for the whole list. For others, a row that is not attached is skipped,
    // since it has nothing on show to redraw.
    if (index == achievement_manager::ALL_ROWS) return refresh_list();
    if (ui::list_item* row = rows().find_attached(index)) row->refresh();
  })};
}

void tab_achievement::rebuild() {
  rows().reset();
  fill<achievement_row>(all_indexes<data::local_data>());
  request_initial_ad();
}

}  // namespace qm::stages::game::game_ui
