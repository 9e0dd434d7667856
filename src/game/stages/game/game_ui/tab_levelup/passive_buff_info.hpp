#pragma once

#include <array>

#include "game/logic/levelup/data/local_data.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game::game_ui {

/// One milestone: what it gives or, on request, the level that unlocks it.
class passive_buff_info_item : public sprite {
 public:
  static constexpr std::uint32_t TXT_COLOR_COMPLETE = ui::WHITE;
  static constexpr std::uint32_t TXT_COLOR_CHALLENGE = ui::RUST;

  passive_buff_info_item();

  void set_info(const logic::levelup::data::passive_buff_data& milestone, int level);
  void show_lv_info(bool shows_level);

 private:
  ptr<image> img_bg_;
  ptr<text_field> txt_kind_;
  ptr<text_field> txt_value_;
  ptr<text_field> txt_level_;
};

/// The group of five milestones that a mercenary is working through, behind an arrow that tells how far apart they are.
/// While the arrow is held they show their levels.
class passive_buff_info : public sprite {
 public:
  passive_buff_info();

  /// Hides the strip of a mercenary without milestones.
  void set_info(int level, const logic::levelup::data::levelup_data& mercenary);

 private:
  static constexpr int GROUP_SIZE = 5;

  void show_lv_info(bool is_held);

  ptr<image> img_arrow_;
  ptr<text_field> txt_per_lv_;
  std::array<ptr<passive_buff_info_item>, GROUP_SIZE> items_;
  connection touches_;
};

}  // namespace qm::stages::game::game_ui
