/*
 * Draws the strip of milestones under a mercenary's level. The strip picks the group to show from
 * the level, hands each milestone to one of its reusable items, and hides the places that are left
 * over. Holding the arrow switches the items between two sets of texts that were already written,
 * so no game data is read for it.
 */
#include "game/stages/game/game_ui/tab_levelup/passive_buff_info.hpp"

#include <fmt/core.h>

#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/levelup_enum.hpp"

namespace qm::stages::game::game_ui {

using namespace logic::levelup;

// The level's box covers those of the kind and the value together, from 9 down to 49, so only one
// of the two sets may be visible at a time.
passive_buff_info_item::passive_buff_info_item()
    : img_bg_(ui::init_img(*this, ui::art::passive_buff_challenge)),
      txt_kind_(ui::init_caption(*this, {7, 9, 46, 16}, 13)),
      txt_value_(ui::init_caption(*this, {7, 24, 46, 25}, 20)),
      txt_level_(ui::init_caption(*this, {7, 9, 46, 40}, 16)) {
  show_lv_info(false);
}

void passive_buff_info_item::set_info(const data::passive_buff_data& milestone, int level) {
  std::string kind, value;
  // A type that is neither damage nor gold leaves both texts empty. A value of 5 reads "X5" for
  // damage and "+5%" for gold.
  if (milestone.type == levelup_enum::PASSIVE_EFFECT_TYPE_DAMAGE) {
    kind = text_of(lang_enum::TXT_PASSIVE_EFFECT_DAMAGE);
    value = fmt::format("X{}", milestone.value);
  } else if (milestone.type == levelup_enum::PASSIVE_EFFECT_TYPE_GOLD) {
    kind = text_of(lang_enum::TXT_PASSIVE_EFFECT_GOLD);
    value = fmt::format("+{}%", milestone.value);
  }
  ui::write(*txt_kind_, kind);
  ui::write(*txt_value_, value);
  ui::write(*txt_level_, fmt::format("Lv\n{}", milestone.lv));

  // The unlocking level itself counts: a milestone at level 50 is complete at 50, not at 51.
  const bool is_reached = level >= milestone.lv;
  if (img_bg_) {
    img_bg_->set_texture(ingame_texture(is_reached ? ui::art::passive_buff_complete : ui::art::passive_buff_challenge));
  }
  for (const auto& text : {txt_kind_, txt_value_, txt_level_}) {
    text->set_color(is_reached ? TXT_COLOR_COMPLETE : TXT_COLOR_CHALLENGE);
    // The empty shadow is needed too, as it takes off the one left by a completed milestone that
    // this item showed before.
    text->set_shadow(is_reached ? ui::make_drop_shadow() : text_shadow{});
  }
}

void passive_buff_info_item::show_lv_info(bool shows_level) {
  txt_level_->visible = shows_level;
  txt_kind_->visible = txt_value_->visible = !shows_level;
}

passive_buff_info::passive_buff_info()
    : img_arrow_(ui::init_img(*this, ui::art::passive_buff_arrow, {.x = 13})),
      txt_per_lv_(ui::init_caption(*this, {19, 12, 68, 34}, 14)) {
  for (int place = 0; place < GROUP_SIZE; ++place) {
    items_[place] = add<passive_buff_info_item>();
    items_[place]->x = 104 + 67 * place;
  }
  if (!img_arrow_) return;
  img_arrow_->touchable = true;
  // Any phase but the end counts as holding, so a finger that moves keeps the levels in view.
  touches_ =
      img_arrow_->on_touch([this](touch_event touches) { show_lv_info(touches.back().phase != touch_phase::ended); });
}

void passive_buff_info::set_info(int level, const data::levelup_data& mercenary) {
  // The next milestone decides the group. When none is left the last completed one does, so a
  // finished mercenary keeps the final group.
  int current = mercenary.get_next_passive_buff_index(level);
  if (current < 0) current = mercenary.get_last_complete_passive_buff_index(level);
  visible = current >= 0;
  if (!visible) return;

  // Integer division rounds down to the start of the group: index 7 gives 7 / 5 * 5 = 5, so 5 to 9
  // are shown.
  const int start = current / GROUP_SIZE * GROUP_SIZE;
  for (int place = 0; place < GROUP_SIZE; ++place) {
    const data::passive_buff_data* milestone = mercenary.get_passive_buff_data(start + place);
    items_[place]->visible = milestone != nullptr;
    if (milestone) items_[place]->set_info(*milestone, level);
  }
  if (const data::passive_buff_data* second = mercenary.get_passive_buff_data(start + 1)) {
    // The first two milestones speak for the whole group: levels 25 and 50 give a distance of 25.
    const int distance = second->lv - mercenary.get_passive_buff_data(start)->lv;
    ui::write(*txt_per_lv_, text_of(lang_enum::TXT_PASSIVE_EFFECT_PER_LV, {std::to_string(distance)}));
  }
}

void passive_buff_info::show_lv_info(bool is_held) {
  if (img_arrow_) {
    img_arrow_->set_texture(ingame_texture(is_held ? ui::art::passive_buff_arrow_on : ui::art::passive_buff_arrow));
  }
  for (const auto& item : items_) item->show_lv_info(is_held);
}

}  // namespace qm::stages::game::game_ui
