/*
 * Fills a card with a mercenary's name, description and portrait and centres it in the area right
 * of the tabs. Both refresh and the language event go through set_info, which reads the row for
 * arg_.index again. Only refresh heeds its result: it hides the card when there is no row, and
 * logs a page view otherwise.
 */
#include "game/ui/popups/info_mercenary/info_mercenary.hpp"

#include <cmath>

#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/log/log.hpp"
#include "game/ui/popups/layout.hpp"

namespace qm::ui::popups {

void info_mercenary::init() { load_bg(enums::cached_image("popups/card/card.png")); }

void info_mercenary::init_contents() {
  txt_name_ = init_caption(group(), {40, 13, 250, 38}, 26);
  txt_desc_ = init_text(group(), {.box = {36, 320, 258, 152}, .size = 21, .color = SEPIA, .valign = v_align::center});
  txt_desc_->set_auto_scale(false);
  user_pic_ = group().add<user_pic>(user_pic_options{.x = 32, .y = 76, .width = 266, .height = 226});

  hold(panel_bg()->on_touch([close = quiet_closing_click()](touch_event touches) {
    // Acts when the touch begins, without waiting for its release.
    if (is_touch_began(touches)) close();
  }));
  // The card can stay on the field while the language picker is open.
  hold(lang_manager::getInstance().on(lang_manager::EVENT_LOAD_COMPLETE, [this] { set_info(); }));
}

void info_mercenary::place_panel() {
  constexpr double LEFT = game_enum::PLAY_REGION_LEFT;
  refresh_pos();
  // Set after refresh_pos so that this x is the one that stands. The free width is divided by
  // scale_x to compare it with the panel's own width. At scale 1, with a screen of 960, LEFT at
  // 480 and a card of 330, x is (480 - 330) / 2 + 480 = 555.
  group().x = std::trunc(((enums::WIDTH() - LEFT) / scale_x - panel_width()) / 2 + LEFT);
}

void info_mercenary::refresh() {
  if (set_info()) {
    logic::log::track_page_view("info mercenary");
  } else {
    hide();
  }
}

bool info_mercenary::set_info() {
  const auto* row = logic::levelup::data::local_data::getInstance().get_data_using_index(arg_.index);
  if (!row) return false;
  write(*txt_name_, row->name());
  write_aligned(*txt_desc_, row->desc());
  // Should the new portrait not load, the place is better empty than showing someone else.
  if (std::exchange(pictured_index_, arg_.index) != arg_.index) user_pic_->reset();
  // Runs for an unchanged index too, but then without the reset, so a change of language does not
  // blank the portrait.
  user_pic_->set_pic_using_url(row->file_path);
  return true;
}

}  // namespace qm::ui::popups
