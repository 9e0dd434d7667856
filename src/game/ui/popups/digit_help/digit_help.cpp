#include "game/ui/popups/digit_help/digit_help.hpp"

#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/ui/popup/backdrop.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

void digit_help::init_contents() {
  init_title(group(), small_panel::TITLE_BOX, text_of(lang_enum::TXT_DIGIT_HELP_TITLE));
  init_message(group(), small_panel::text_box(80, 142), text_of(lang_enum::TXT_DIGIT_HELP_DESC), 21);
  init_answer(group(), atlas()->get_texture("btn"), small_panel::ONLY_BUTTON, lang_enum::TXT_I_GOT_IT, closing_click());
}

bool digit_help::hide(bool use_tween) {
  if (!popup::hide(use_tween)) return false;
  // The intro counts on an untouched field, so no tap may slip through before its mask is up.
  ui::popup::init_backdrop(*this, 0, 0);
  return true;
}

void digit_help::onHide() {
  popup::onHide();
  tutorial_manager::getInstance().start(tutorial_enum::TYPE_INTRO);
}

}  // namespace qm::ui::popups
