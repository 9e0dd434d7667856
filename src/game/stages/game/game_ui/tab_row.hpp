#pragma once

#include "game/stages/game/game_ui/tab_panel.hpp"
#include "game/ui/common/btn_list_item.hpp"
#include "game/ui/user_pic/user_pic.hpp"

namespace qm::stages::game::game_ui {

/// A row of a panel: a sheet of paper, and what is drawn on it. It does not draw during a fast fling.
class tab_row : public ui::list_item {
 public:
  void refresh() final;
  void refresh_list_btn();

 protected:
  tab_row(const tab_panel& panel, std::string_view paper);

  /// All but the button.
  virtual void draw_info() = 0;
  virtual void draw_button() = 0;

  /// Makes a control's callback ignore the press that scrolled the list.
  ui::callback unless_scrolling(ui::callback action) const;
  ptr<text_field> init_plain_text(const rect& box, double size, std::uint32_t color = ui::SEPIA);

  ptr<image> paper_;
  /// Holds all but the paper, and is hidden until the row has been drawn.
  ptr<sprite> content_;

 private:
  const tab_panel& panel_;
};

/// The row of most panels: an icon, a title over a description and perhaps a note, and one button.
class paper_row : public tab_row {
 protected:
  struct layout {
    bool has_icon = true;
    bool has_note = false;
  };

  paper_row(const tab_panel& panel, const layout& parts);

  virtual void on_click() = 0;
  void reset() override { ticking_.cancel(); }

  void set_texts(std::string_view title, std::string_view description, std::string_view note = "");
  void set_icon(const std::string& url);
  /// While a second or more is left: disables the button, shows the time under the caption, has the button redrawn
  /// every second and answers true. After that it enables the button, and leaves its face to the caller.
  bool count_down(double seconds_left, std::string_view caption);
  /// Offers the next level of a bonus in percent; without a gain there is no such level.
  void offer_percent(std::optional<double> gain, const ui::price& cost);

  ptr<ui::btn_list_item> btn_;

 private:
  ptr<ui::user_pic> icon_;
  std::string icon_url_;
  ptr<text_field> txt_title_;
  ptr<text_field> txt_desc_;
  ptr<text_field> txt_note_;
  connection ticking_;
};

/// In its shortest decimal form: "2", "1.5".
std::string plain_number(double value);
std::string with_level(std::string_view name, int level);

}  // namespace qm::stages::game::game_ui
