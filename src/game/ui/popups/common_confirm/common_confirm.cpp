/*
 * Builds the text and the two buttons once, and fills in the wording from `arg_` at each
 * successful `show`. Both buttons pass the click guard of the base, so one of them acts per
 * opening.
 */
#include "game/ui/popups/common_confirm/common_confirm.hpp"

#include "game/sound/sound_manager.hpp"
#include "game/ui/popups/common_popup/common_popup.hpp"
#include "game/ui/popups/layout.hpp"
#include "game/ui/tween/tween_button.hpp"

namespace qm::ui::popups {

void common_confirm::init_contents() {
  constexpr rect DESC_BOX =
      small_panel::text_box(common_popup::TXT_DESC_ONLY_POS_Y, common_popup::TXT_DESC_ONLY_POS_HEIGHT);
  txt_desc_ = init_caption(group(), DESC_BOX, 25);

  // Reads `btn_close_` at the tap and not here, where it is not yet assigned.
  const auto bounce = [this] { tween_button_manager::getInstance().add(*btn_close_); };
  btn_close_ = init_btn(group(), atlas(), "btn_close", closing_click(bounce), {.x = 449, .y = -10});

  btn_confirm_ = init_text_btn(group(), atlas()->get_texture("btn"), [this] { on_click_confirm(); },
                               {.x = small_panel::ONLY_BUTTON.x, .y = small_panel::ONLY_BUTTON.y});
}

void common_confirm::refresh() {
  btn_confirm_->set_text(arg_.btn_str);
  write(*txt_desc_, arg_.desc);
}

void common_confirm::on_click_confirm() {
  // `close_after` would ignore a second tap by itself, but the sound below would still play.
  if (clicked()) return;
  close_after(arg_.callback);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
}

}  // namespace qm::ui::popups
