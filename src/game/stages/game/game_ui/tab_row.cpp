/*
 * Gives the panels' rows their common drawing order, press handling and layout. A refresh draws
 * the information, then the button, and only then reveals the content. Derived rows supply those
 * two steps, while paper_row adds the texts, the icon and a button that can run a countdown by
 * redrawing itself.
 */
#include "game/stages/game/game_ui/tab_row.hpp"

#include <fmt/core.h>

#include "engine/runtime/timers.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/util/util_time.hpp"

namespace qm::stages::game::game_ui {

tab_row::tab_row(const tab_panel& panel, std::string_view paper)
    : list_item(tab_panel::WIDTH, ingame_texture(paper).height()),
      paper_(ui::init_img(*this, paper)),
      content_(add<sprite>()),
      panel_(panel) {
  content_->visible = false;
}

void tab_row::refresh() {
  // During a fast fling nothing is drawn, and content that is still hidden stays so until a later
  // refresh.
  if (panel_.is_strong_auto_move()) return;
  draw_info();
  draw_button();
  content_->visible = true;
}

void tab_row::refresh_list_btn() {
  if (!panel_.is_strong_auto_move()) draw_button();
}

ui::callback tab_row::unless_scrolling(ui::callback action) const {
  return [this, action = std::move(action)] {
    // Asked at the time of the press, not when the callback is made, since the answer depends on
    // the scrolling just then.
    if (panel_.enable_click_list()) action();
  };
}

ptr<text_field> tab_row::init_plain_text(const rect& box, double size, std::uint32_t color) {
  return ui::init_text(*content_, {.box = box, .size = size, .color = color, .valign = v_align::center});
}

paper_row::paper_row(const tab_panel& panel, const layout& parts) : tab_row(panel, ui::art::list_bg) {
  if (parts.has_icon) icon_ = content_->add<ui::user_pic>(ui::user_pic_options{14, 14, 90, 90});

  // Both layouts end at 294, just before the button at 300: the texts are 180 wide beside an icon
  // and 272 without one.
  const double left = parts.has_icon ? 114 : 22, width = 294 - left;
  const double text_size = parts.has_icon ? 17 : 19;
  if (parts.has_note) {
    txt_title_ = init_plain_text({left, 12, width, 30}, 23, ui::INK);
    txt_desc_ = init_plain_text({left, 43, width, 40}, text_size);
    txt_note_ = init_plain_text({left, 84, width, 21}, text_size - 1, ui::RUST);
  } else {
    txt_title_ = init_plain_text({left, 14, width, 38}, 24, ui::INK);
    txt_desc_ = init_plain_text({left, 52, width, 53}, text_size);
  }

  // The virtual call sits in a lambda, so it runs on a click, when the derived row is complete,
  // and not during construction.
  btn_ = content_->add<ui::btn_list_item>(unless_scrolling([this] { on_click(); }));
  btn_->set_position(300, 21);
}

void paper_row::set_texts(std::string_view title, std::string_view description, std::string_view note) {
  ui::write_aligned(*txt_title_, title);
  ui::write_aligned(*txt_desc_, description);
  // The field exists only in a layout with a note. Otherwise the note is ignored.
  if (txt_note_) ui::write_aligned(*txt_note_, note);
}

void paper_row::set_icon(const std::string& url) {
  // An unchanged address is not requested again, however often the row is redrawn.
  if (std::exchange(icon_url_, url) != url) icon_->set_pic_using_url(url);
}

bool paper_row::count_down(double seconds_left, std::string_view caption) {
  constexpr double TXT_TIMER_SIZE = 20;
  // Less than a second counts as over: 0.9 stops the timer and enables the button.
  if (seconds_left < 1) {
    ticking_.cancel();
    btn_->set_enabled(true);
    return false;
  }
  const std::string time = logic::util::util_time::time_to_str_brief(seconds_left);
  caption.empty() ? btn_->set_caption(time, TXT_TIMER_SIZE) : btn_->set_lines(caption, time);
  btn_->set_enabled(false);
  // Each tick redraws the button, and a derived draw_button() then calls this method again. The
  // test keeps the running timer instead of starting another at every tick.
  if (!ticking_.active()) ticking_ = every(1000, [this] { refresh_list_btn(); });
  return true;
}

void paper_row::offer_percent(std::optional<double> gain, const ui::price& cost) {
  if (!gain) return btn_->set_max();
  btn_->set_offer("+" + text_of(lang_enum::TXT_ADD_PERCENT, {plain_number(*gain)}), cost, {.color = ui::WHITE});
}

std::string plain_number(double value) { return fmt::format("{}", value); }

std::string with_level(std::string_view name, int level) { return fmt::format("{} Lv.{}", name, level); }

}  // namespace qm::stages::game::game_ui
