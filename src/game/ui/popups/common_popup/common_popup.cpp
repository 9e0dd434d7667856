#include "game/ui/popups/common_popup/common_popup.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/ui/popup/popup_queue.hpp"

namespace qm::ui::popups {
namespace {

constexpr std::size_t MAX_BUTTONS = 2;
constexpr double BUTTON_GAP = 10;

texture plain_texture(int width, int height, std::uint32_t color) {
  bitmap plain{width, height};
  const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
  for (int i = 0; i < width * height; ++i) {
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
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_HIDE_COMMON_POPUP);
  return true;
}

void common_popup::init_contents() {
  init_bg(atlas_ ? atlas_->get_texture("bg") : plain_texture(491, 310, 0x432A70));
  button_face_ = atlas_ ? atlas_->get_texture("btn") : plain_texture(170, 60, 0x379A44);

  txt_title_ = init_caption(*group_, {36, 28, 419, 52}, 43);
  txt_title_->set_shadow(make_drop_shadow2());
  txt_desc_ = init_caption(*group_, DESC_ONLY_BOX, 25);
  buttons_ = group_->add<sprite>();
}

void common_popup::refresh() {
  write(*txt_title_, arg_.str_title);
  txt_title_->visible = !arg_.str_title.empty();

  const rect& box = txt_title_->visible ? DESC_WITH_TITLE_BOX : DESC_ONLY_BOX;
  txt_desc_->y = box.y;
  txt_desc_->set_height(box.height);
  write(*txt_desc_, arg_.desc);

  refresh_buttons();
}

void common_popup::refresh_buttons() {
  auto& answers = arg_.btn_data_vec;
  if (answers.size() >= MAX_BUTTONS) {
    answers.resize(MAX_BUTTONS);
    remove_click_event();
  }

  buttons_->remove_children();
  const double pitch = button_face_.width() + BUTTON_GAP;
  double left = (group_width_ - pitch * static_cast<double>(answers.size()) + BUTTON_GAP) / 2;
  for (const common_popup_btn_data& answer : answers) {
    init_text_btn(*buttons_, button_face_, closing_click(answer.callback),
                  {.x = left, .y = BUTTON_Y, .caption = text_of(caption_of(answer.index)), .bounces = false});
    left += pitch;
  }
}

void common_popup::onHide() {
  popup::onHide();
  ui::popup::popup_queue::getInstance().pop();
}

void common_popup::touch_outside() { close_after(arg_.btn_data_vec.empty() ? nullptr : arg_.btn_data_vec[0].callback); }

}  // namespace qm::ui::popups
