#include "game/ui/popups/common_confirm/common_confirm.hpp"

#include "game/sound/sound_manager.hpp"
#include "game/ui/popups/common_popup/common_popup.hpp"
#include "game/ui/tween/tween_button.hpp"

namespace qm::ui::popups {

void common_confirm::init_contents() {
  init_bg(atlas_->get_texture("bg"));
  txt_desc_ = init_caption(*group_, common_popup::DESC_ONLY_BOX, 25);

  const auto bounce = [this] { tween_button_manager::getInstance().add(*btn_close_); };
  btn_close_ = init_btn(*group_, atlas_, "btn_close", closing_click(bounce), {.x = 449, .y = -10});

  const texture face = atlas_->get_texture("btn");
  btn_confirm_ = init_text_btn(*group_, face, [this] { on_click_confirm(); },
                               {.x = (group_width_ - face.width()) / 2, .y = common_popup::BUTTON_Y});
}

void common_confirm::refresh() {
  btn_confirm_->set_text(arg_.btn_str);
  write(*txt_desc_, arg_.desc);
}

void common_confirm::on_click_confirm() {
  if (did_click_) return;
  close_after(arg_.callback);
  sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
}

}  // namespace qm::ui::popups
