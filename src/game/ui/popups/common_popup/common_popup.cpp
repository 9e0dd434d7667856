/*
 * Builds the text fields and an empty button holder once, then lays them out anew from `arg_` at
 * each successful `show`, as the title and the number of answers may change. An answer closes the
 * box through `closing_click`. If the atlas fails to load, the box is built from plain coloured
 * textures instead of giving up.
 */
#include "game/ui/popups/common_popup/common_popup.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/ui/popup/popup_queue.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {
namespace {

texture plain_texture(double width, double height, std::uint32_t color) {
  // The cast keeps the lowest byte after the shift: 0x432A70 gives 0x43, 0x2A and 0x70, followed
  // by a full alpha.
  const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
  bitmap plain{static_cast<int>(width), static_cast<int>(height)};
  for (int i = 0; i < plain.width * plain.height; ++i) {
    plain.pixels.insert(plain.pixels.end(), {channel(16), channel(8), channel(0), 0xFF});
  }
  return texture::from_bitmap(plain, 1);
}

lang_enum::text_key caption_of(common_popup_btn_data::kind kind) {
  switch (kind) {
    case common_popup_btn_data::BTN_CANCEL: return lang_enum::TXT_NO;
    case common_popup_btn_data::BTN_CONFIRM: return lang_enum::TXT_CONFIRM;
    default: return lang_enum::TXT_YES;
  }
}

}  // namespace

bool common_popup::hide(bool use_tween) {
  if (!popup::hide(use_tween)) return false;
  // Sent once for each close, since the base refuses a `hide` while one is running.
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_HIDE_COMMON_POPUP);
  return true;
}

void common_popup::on_load_failure(const std::string&) {
  // Gives the panel its size, which `build` needs for placing it; the base is not called, so the
  // popup stays live.
  init_bg(plain_texture(small_panel::WIDTH, small_panel::HEIGHT, 0x432A70));
  build();
}

void common_popup::init_contents() {
  button_face_ = atlas() ? atlas()->get_texture("btn") : plain_texture(170, 60, 0x379A44);
  txt_title_ = init_caption(group(), small_panel::TITLE_BOX, 43);
  txt_title_->set_shadow(make_drop_shadow2());
  txt_desc_ = init_caption(group(), small_panel::text_box(TXT_DESC_ONLY_POS_Y, TXT_DESC_ONLY_POS_HEIGHT), 25);
  // A holder of their own lets the buttons be removed and remade without touching the texts.
  buttons_ = group().add<sprite>();
}

void common_popup::refresh() {
  const bool has_title = !arg_.str_title.empty();
  write(*txt_title_, arg_.str_title);
  txt_title_->visible = has_title;

  txt_desc_->y = has_title ? TXT_DESC_WITH_TITLE_POS_Y : TXT_DESC_ONLY_POS_Y;
  txt_desc_->set_height(has_title ? TXT_DESC_WITH_TITLE_POS_HEIGHT : TXT_DESC_ONLY_POS_HEIGHT);
  write(*txt_desc_, arg_.desc);

  refresh_buttons();
}

void common_popup::refresh_buttons() {
  const auto add_answer = [this](const common_popup_btn_data& answer, point place) {
    init_answer(*buttons_, button_face_, place, caption_of(answer.index), closing_click(answer.callback));
  };
  const auto *first = arg_.get_btn_data(0), *second = arg_.get_btn_data(1);

  buttons_->remove_children();
  if (first) add_answer(*first, second ? small_panel::LEFT_BUTTON : small_panel::ONLY_BUTTON);
  if (second) {
    add_answer(*second, small_panel::RIGHT_BUTTON);
    // With two answers a tap beside the box does nothing, as `touch_outside` would pick the first
    // one's callback.
    remove_click_event();
  }
}

void common_popup::onHide() {
  popup::onHide();
  // The popup is already cleared here, so this uses the queue alone and no member.
  ui::popup::popup_queue::getInstance().pop();
}

void common_popup::touch_outside() {
  const auto* only = arg_.get_btn_data(0);
  // With one button, a tap beside the box runs that button's callback, without its sound; with
  // none, it just closes.
  close_after(only ? only->callback : nullptr);
}

}  // namespace qm::ui::popups
