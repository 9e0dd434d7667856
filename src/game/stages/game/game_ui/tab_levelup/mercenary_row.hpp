#pragma once

#include "game/stages/game/game_ui/tab_levelup/passive_buff_info.hpp"
#include "game/stages/game/game_ui/tab_row.hpp"
#include "game/ui/common/effect_shine.hpp"

namespace qm::stages::game::game_ui {

/// A mercenary's portrait, level, damage and milestones, with the button that hires or levels. A tap on the button buys
/// one level and a hold offers many; a tap on the portrait opens the mercenary's card.
class mercenary_row : public tab_row {
 public:
  explicit mercenary_row(const tab_panel& panel);

  std::optional<point> get_pic_pos() const;
  tutorial_target_rect get_btn_pos() const { return target_rect_of(*btn_); }

 private:
  void draw_info() override;
  void draw_button() override;
  void reset() override;
  void draw_dragon_heart(bool has_heart);
  void load_portrait(const std::string& url);
  void buy();

  const logic::levelup::data::levelup_data& mercenary() const;
  int level() const;
  /// Negative above the maximum level.
  double damage_at(int at_level) const;

  /// Keeps the rays on the paper.
  ptr<sprite> shine_window_;
  ptr<ui::effect_shine> shine_;
  ptr<button> portrait_;
  std::string portrait_url_;
  connection loading_;
  ptr<text_field> txt_level_;
  ptr<text_field> txt_name_;
  ptr<image> img_damage_;
  ptr<text_field> txt_damage_;
  ptr<passive_buff_info> milestones_;
  ptr<ui::btn_levelup> btn_;
};

}  // namespace qm::stages::game::game_ui
