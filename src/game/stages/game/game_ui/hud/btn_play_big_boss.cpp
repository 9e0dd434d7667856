/*
 * Holds one button whose face decides what a click sends. `set_type` stores the face, shows or
 * hides the button and redraws the caption, so a language change needs `refresh_lang` alone. A
 * click reads the stored face again to pick the event.
 */
#include "game/stages/game/game_ui/hud/btn_play_big_boss.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/stages/game/game_ui/ui_sprite.hpp"

namespace qm::stages::game::game_ui {

btn_play_big_boss::btn_play_big_boss()
    : btn_(ui::init_text_btn(*this, ingame_texture(ui::art::btn_retry), [this] { on_click(); },
                             {.caption_box = {8, 20, 78, 44}, .size = 17, .bounces = false})) {
  visible = false;
}

void btn_play_big_boss::set_type(type face) {
  type_ = face;
  visible = face != TYPE_NONE;
  refresh_lang();
}

void btn_play_big_boss::refresh_lang() {
  btn_->set_text(text_of(type_ == TYPE_RETREAT ? lang_enum::TXT_RETREAT : lang_enum::TXT_RETRY_BIG_BOSS));
}

void btn_play_big_boss::on_click() {
  play_button_sound();
  auto& game = logic::game::game_manager::getInstance();
  // Retry asks the save data again at the click, so a face set earlier sends nothing once no fight
  // counts as lost.
  if (type_ == TYPE_RETREAT) {
    game.dispatch_event(game_enum::EVENT_BIG_BOSS_RETREAT);
  } else if (logic::game::save_data::getInstance().is_losing_big_boss()) {
    game.dispatch_event(game_enum::EVENT_BIG_BOSS_RETRY);
  }
}

}  // namespace qm::stages::game::game_ui
