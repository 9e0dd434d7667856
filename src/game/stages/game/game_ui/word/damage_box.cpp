/*
 * Lays an icon, a value and a caption over a background. The constructor ends with refresh_lang,
 * so the first caption and a later change of language take the same path.
 */
#include "game/stages/game/game_ui/word/damage_box.hpp"

#include "game/logic/lang/lang_manager.hpp"
#include "game/ui/common/info_cost.hpp"

namespace qm::stages::game::game_ui {
namespace {

constexpr rect CAPTION_BOX{45, 38, 86, 17};

}  // namespace

damage_box::damage_box(std::string_view icon, lang_enum::text_key caption) : caption_(caption) {
  ui::init_img(*this, ui::art::stat_dmg_bg);
  ui::init_img(*this, icon, {.x = 6, .y = 12});
  txt_value_ = ui::init_caption(*this, {45, 9, 86, 26}, 22);
  txt_caption_ = ui::init_caption(*this, CAPTION_BOX, 13, 0xC8CDED);
  refresh_lang();
}

void damage_box::set_value(double damage) { ui::write(*txt_value_, ui::amount_text(damage)); }

void damage_box::refresh_lang() {
  // The wide font needs a larger size than the game's own to be read.
  const auto language = lang_manager::getInstance().lang_type();
  const bool has_game_font = language == lang_enum::LANG_ENG || language == lang_enum::LANG_KOR;
  // Raises the top from 38 to 33 and the height from 17 to 22, so the bottom edge stays at 55.
  const double lift = has_game_font ? 0 : 5;
  txt_caption_->set_font_size(has_game_font ? 13 : 16);
  // Measured from the constant and not from the current y, so repeated calls do not drift.
  txt_caption_->y = CAPTION_BOX.y - lift;
  txt_caption_->set_height(CAPTION_BOX.height + lift);
  ui::write(*txt_caption_, text_of(caption_));
  txt_value_->set_font(font_finder::string_font_gpu());
}

}  // namespace qm::stages::game::game_ui
