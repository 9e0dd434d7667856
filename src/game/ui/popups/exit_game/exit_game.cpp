/*
 * Asks whether to quit and offers a link to other games below the answers. No closes the popup
 * through closing_click, while Yes goes to on_click_yes, which sends the exit event for others to
 * act on.
 */
#include "game/ui/popups/exit_game/exit_game.hpp"

#include "game/logic/game/game_manager.hpp"
#include "game/settings.hpp"
#include "game/sound/sound_manager.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

using logic::game::game_manager;

void exit_game::init_contents() {
  init_message(group(), {44, 45, 403, 170}, text_of(lang_enum::TXT_EXIT), 30);

  const texture face = atlas()->get_texture("btn");
  init_answer(group(), face, small_panel::LEFT_BUTTON, lang_enum::TXT_NO, closing_click());
  init_answer(group(), face, small_panel::RIGHT_BUTTON, lang_enum::TXT_YES, [this] { on_click_yes(); });

  // The login screen may not have the button's picture yet; the label then stands alone.
  init_img(group(), atlas(), "footer", {.x = 75.5, .y = 314});
  init_message(group(), {90, 326, 170, 48}, text_of(lang_enum::TXT_VIEW_ANOTHER_GAME), 22, h_align::right);
  // Captures nothing and closes nothing, so the question still stands after the web page has been
  // asked for.
  const auto view = [] { game_manager::getInstance().show_webpage(settings::URL_KORAVEL_GAMES); };
  init_answer(group(), ingame_texture_once_loaded(art::btn_shop_item), {266, 321}, lang_enum::TXT_VIEW, view, YELLOW);
}

void exit_game::on_click_yes() {
  // Yes does not use closing_click, so it claims the click and plays the sound itself. A refused
  // claim ends here, before the event is sent.
  if (!claim_click()) return;
  sound_manager::getInstance().play_effect(sound_enum::SOUND_BUTTON);
  game_manager::getInstance().dispatch_event(game_enum::EVENT_EXIT_GAME);
}

}  // namespace qm::ui::popups
