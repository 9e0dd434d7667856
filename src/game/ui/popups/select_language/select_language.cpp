/*
 * Shows a grid with one button for each language and marks the current one. A press only hands the
 * choice to the language manager. The captions, the title and the marking follow when the manager
 * announces that a load is complete, through the same refresh_texts that runs at each refresh.
 */
#include "game/ui/popups/select_language/select_language.hpp"

#include "game/logic/log/log.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

namespace {

using namespace lang_enum;

constexpr language GRID[][3] = {
    {LANG_ENG, LANG_KOR, LANG_CHINA},           //
    {LANG_JAPAN, LANG_DUTCH, LANG_FRANCE},      //
    {LANG_ITALY, LANG_INDONESIA, LANG_RUSSIA},  //
    {LANG_SPAIN, LANG_THAILAND, LANG_TURKEY},   //
    {LANG_VIETNAM, LANG_PORTUGAL, LANG_ARAB},
};
// Width and height are the steps of the grid: the third column starts at 23 + 2 * 147 = 317, the
// fifth row at 110 + 4 * 80 = 430.
constexpr rect FIRST_CELL{23, 110, 147, 80};

}  // namespace

void select_language::init() { make_atlas(side_panel::atlas()); }

void select_language::init_contents() {
  txt_title_ = side_panel::init_frame(group(), TXT_LANG_SELECT);
  side_panel::init_close_btn(group(), quiet_closing_click());

  text_button_options cell{
      .y = FIRST_CELL.y, .size = 19, .disabled = ingame_texture(art::btn_shop_item), .bounces = false};
  for (const auto& line : GRID) {
    cell.x = FIRST_CELL.x;
    for (const language id : line) {
      const auto choose = [id] { lang_manager::getInstance().set_lang(id); };
      // A button that could not be made stays out of the map, so refresh_texts never meets a null;
      // its cell is left blank, since x moves on regardless.
      if (auto made = init_text_btn(group(), ingame_texture(art::shop_btn), choose, cell)) buttons_[id] = made;
      cell.x += FIRST_CELL.width;
    }
    cell.y += FIRST_CELL.height;
  }
  hold(lang_manager::getInstance().on(lang_manager::EVENT_LOAD_COMPLETE, [this] { refresh_texts(); }));
}

void select_language::refresh() {
  refresh_texts();
  logic::log::track_page_view("lang select");
}

void select_language::refresh_texts() {
  const auto& languages = lang_manager::getInstance();
  write(*txt_title_, text_of(TXT_LANG_SELECT));
  for (const auto& [id, choice] : buttons_) {
    const bool is_current = id == languages.lang_type();
    // The current language cannot be chosen again.
    choice->set_enabled(!is_current);
    // Only the wide font has every language's letters.
    choice->caption().set_font(font_finder::find_font_name(font_manager::TYPE_ARIAL_UNICODE));
    choice->caption().set_text(languages.str_lang(id));
    choice->caption().set_color(is_current ? TXT_COLOR_DISABLED : TXT_COLOR_NORMAL);
  }
}

}  // namespace qm::ui::popups
