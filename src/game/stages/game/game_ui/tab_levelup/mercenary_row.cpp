/*
 * Shows one mercenary in the list and turns presses on the row into purchases or popups. Drawing
 * reads the level, the damage and the cost afresh from the level-up singletons for the current
 * record, so the row itself stores only widgets and the address of its portrait. A press goes
 * through the scrolling guard first. A purchase is then reported to the game as an event, and the
 * intro is told only at two of its steps.
 */
#include "game/stages/game/game_ui/tab_levelup/mercenary_row.hpp"

#include <fmt/core.h>

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/tutorial/logic/tutorial_manager.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"

namespace qm::stages::game::game_ui {
namespace {

using namespace logic::levelup;
namespace shop_enum = logic::shop::shop_enum;

constexpr double PORTRAIT_SCALE = 0.4;
constexpr std::uint32_t LEVEL_COLOR = 0xFFD23F;

}  // namespace

mercenary_row::mercenary_row(const tab_panel& panel) : tab_row(panel, ui::art::list_bg_b) {
  // The record is looked up when the popup opens, not here, because the row can be given another
  // mercenary after it was built.
  const auto opener_of = [this](popup_enums id) {
    return unless_scrolling(
        [this, id] { ui::popup::gpu::popup_manager::getInstance().show(id, mercenary_arg{record()}); });
  };

  // The clip starts 7 in from the corner and is 14 smaller than the row, which leaves a margin of
  // 7 on all four sides.
  shine_window_ = content_->add<sprite>();
  shine_window_->clip = rect{7, 7, width() - 14, height() - 14};

  // Starts with an empty texture. The picture is put in by load_portrait() once it has arrived,
  // and get_pic_pos() relies on that to tell the two states apart.
  portrait_ = content_->add<button>(texture());
  portrait_->set_position(12, 13);
  portrait_->set_scale(PORTRAIT_SCALE);
  portrait_->scale_when_down = 1;
  portrait_->filter_when_down = ui::make_btn_down_filter();
  portrait_->set_callback(opener_of(popup_enums::POPUP_INFO_MERCENARY));

  txt_level_ = ui::init_caption(*content_, {127, 12, 167, 30}, 25, LEVEL_COLOR);
  txt_name_ = init_plain_text({126, 43, 168, 27}, 20);
  img_damage_ = ui::init_img(*content_, ui::art::icon_dps, {.x = 125, .y = 72});
  txt_damage_ = init_plain_text({158, 73, 136, 27}, 21);

  milestones_ = content_->add<passive_buff_info>();
  milestones_->y = 110;
  // The intro waits for a purchase made here, so there a long press is only a slow tap.
  const auto on_hold = [this, open_steps = opener_of(popup_enums::POPUP_MULTI_LEVELUP)] {
    tutorial_manager::getInstance().is_playing() ? buy() : open_steps();
  };
  btn_ = content_->add<ui::btn_levelup>(unless_scrolling([this] { buy(); }), on_hold);
  btn_->set_position(300, 18);
}

std::optional<point> mercenary_row::get_pic_pos() const {
  if (!portrait_->up_state) return std::nullopt;
  const point corner = ui::get_root_pos(*portrait_);
  // The effect's anchor lies 40% across and 90% down the portrait: one of 100 by 80 with its
  // corner at (10, 20) gives (50, 92).
  return point{corner.x + portrait_->width() * 0.4, corner.y + portrait_->height() * 0.9};
}

void mercenary_row::draw_info() {
  const data::levelup_data& shown = mercenary();
  ui::write_aligned(*txt_level_, fmt::format("Lv.{}", level()));
  ui::write_aligned(*txt_name_, shown.name() + "." + shown.job());
  // One who is not hired yet shows what the first level would deal.
  ui::write(*txt_damage_, ui::amount_text(damage_at(std::max(level(), 1))));
  if (img_damage_) img_damage_->set_texture(levelup_manager::getInstance().get_buff_texture(shown.buff_type));
  milestones_->set_info(level(), shown);
  draw_dragon_heart(levelup_info_manager::getInstance().has_dragon_heart(record()));
  load_portrait(shown.file_path);
}

void mercenary_row::draw_button() {
  // A negative damage for the next level marks the maximum, so this must be tested before a cost
  // is asked for or a gain is worked out.
  const double next_damage = damage_at(level() + 1);
  if (next_damage < 0) return btn_->set_max();

  const ui::price cost{shop_enum::PAY_TYPE_GOLD, levelup_manager::getInstance().calc_cost(level() + 1, record())};
  // At level 0 the price is that of level 1 and the button offers to hire.
  if (level() == 0) return btn_->set_offer(text_of(lang_enum::TXT_HIRE), cost);
  // The button shows the gain and not the total: 30 now and 42 at the next level give 12.
  btn_->set_info(mercenary().buff_type, next_damage - damage_at(level()), cost);
}

void mercenary_row::reset() {
  content_->visible = false;
  // The shine is hidden but kept, so that draw_dragon_heart() can show the same one again.
  if (shine_) shine_->hide();
}

void mercenary_row::draw_dragon_heart(bool has_heart) {
  if (paper_) paper_->set_texture(ingame_texture(has_heart ? ui::art::list_bg_gold : ui::art::list_bg_b));
  if (!has_heart) return ui::clear_widget(shine_);
  if (!shine_) shine_ = shine_window_->add<ui::effect_shine>(point{65, 58});
  shine_->show();
}

void mercenary_row::load_portrait(const std::string& url) {
  // The exchange stores the new address and yields the old one. If they are equal the picture was
  // already requested, so repeated redraws do not load it again.
  if (std::exchange(portrait_url_, url) == url) return;
  const auto on_loaded = [this](const bitmap& picture) {
    portrait_->up_state = reduced_texture(picture, PORTRAIT_SCALE);
  };
  loading_ = file_loader::getInstance().load_img(url, on_loaded, true, note_load_failure);
}

void mercenary_row::buy() {
  // Lack of money disables the button, other failures leave it as it is, and only a success goes
  // on to the effect and the intro.
  const shop_enum::buy_result result = levelup_manager::getInstance().buy_level(record());
  if (result == shop_enum::BUY_FAIL_COST_SHORTAGE) btn_->set_enabled(false);
  if (result != shop_enum::BUY_OK) return;
  logic::game::game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_LEVELUP_EFFECT, record());
  // A second finger may buy once more after the intro has moved on.
  const int step = tutorial_manager::getInstance().current_step();
  if (step == tutorial_enum::STEP_HERO1_LEVELUP2 || step == tutorial_enum::STEP_HERO2_LEVELUP2) advance_intro();
}

const data::levelup_data& mercenary_row::mercenary() const { return data::local_data::getInstance().data()[record()]; }

int mercenary_row::level() const { return levelup_info_manager::getInstance().get_lv(record()); }

double mercenary_row::damage_at(int at_level) const {
  return levelup_manager::getInstance().calc_damage(mercenary().buff_type, at_level, record());
}

}  // namespace qm::stages::game::game_ui
