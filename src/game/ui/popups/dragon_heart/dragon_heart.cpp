/*
 * Lays out a small dialog with a portrait, a title and one button, then fills it for the mercenary
 * in arg_. init_contents leaves the portrait and description empty, and refresh writes both from
 * the row that arg_.index finds.
 */
#include "game/ui/popups/dragon_heart/dragon_heart.hpp"

#include <fmt/core.h>

#include "game/logic/config_data/local_data.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/ui/common/effect_shine.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

// Centred on the small panel: 152.5 + 186 / 2 = 245.5, half of its width of 491. The negative y
// lifts it over the top edge.
constexpr rect PORTRAIT{152.5, -54, 186, 158};
/// What the ribbon and the portrait need above the panel.
constexpr double HEADROOM = 100;

}  // namespace

void dragon_heart::init_contents() {
  init_img(group(), art::enter_stage_bg, {.x = 25.5, .y = -146});
  group().add<effect_shine>(PORTRAIT.center())->set_rect_info(PORTRAIT.center(), {1.5, 1.5});
  user_pic_ = group().add<user_pic>(
      user_pic_options{.x = PORTRAIT.x, .y = PORTRAIT.y, .width = PORTRAIT.width, .height = PORTRAIT.height});
  init_message(group(), {78, -134, 336, 44}, text_of(lang_enum::TXT_DRAGON_HEART_TITLE), 30)->set_shadow({});
  txt_desc_ = init_message(group(), {40, 114, 411, 106}, "", 22);
  init_answer(group(), atlas()->get_texture("btn"), small_panel::ONLY_BUTTON, lang_enum::TXT_CONFIRM, closing_click());
}

void dragon_heart::place_panel() { refresh_pos({0, -HEADROOM}); }

void dragon_heart::refresh() {
  const auto* row = logic::levelup::data::local_data::getInstance().get_data_using_index(arg_.index);
  // An index without a row leaves nothing to show, so the popup closes at once, without its tween.
  if (!row) {
    hide(false);
    return;
  }
  // Clears the portrait of an earlier mercenary before the new one is asked for.
  user_pic_->reset();
  user_pic_->set_pic_using_url(row->file_path);
  const std::string factor = fmt::format("{}", logic::config_data::values().dragon_heart_add_ratio);
  txt_desc_->set_text(text_of(lang_enum::TXT_DRAGON_HEART_DESC, {row->name(), row->job(), factor}));
}

}  // namespace qm::ui::popups
