/*
 * Lays out a story page once its picture has loaded or failed, then waits for a tap after the
 * fade-in. What the tap does is left to the subclass: the prologue fades to the field, and the
 * ending starts a rebirth first.
 */
#include "game/stages/story/stage_story.hpp"

#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/ui/common/wall.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages {

using namespace lang_enum;

void stage_story::init() {
  load_picture(enums::cached_image(picture_path_), [this](const texture& picture) {
    build(picture);
    present();
  });
}

void stage_story::build(const texture& picture) {
  ui::init_rect(*this, {0, 0, enums::WIDTH(), enums::HEIGHT()}, 0, 0.01);
  ui::init_wall(*this);

  // Without its picture the story is told on a blank sheet.
  constexpr rect SHEET{0, 0, 960, 540};
  const auto page = add_centered(picture ? picture : texture().framed({}, SHEET.width, SHEET.height));
  if (!picture) ui::init_rect(*page, SHEET, ui::WHITE, 1);
  ui::init_picture_frame(*page, page->local_bounds());

  for (const caption& each : captions_) {
    // Captions are children of the page, so their boxes count from its corner: with the page at x
    // = 20, a box at 28 appears at 48.
    ui::init_text(*page, {.box = each.box,
                          .color = ui::INK,
                          .font = font_finder::title_font_gpu(),
                          .align = h_align::center,
                          .valign = v_align::center,
                          .text = text_of(each.key, {game_enum::distance_unit(game_enum::FINAL_STAGE)})});
  }
}

void stage_story::on_faded_in() {
  // Listening starts only now, so taps during the fade-in do nothing.
  touches_ = on_touch([this](touch_event touches) {
    if (!ui::is_touch_began(touches)) return;
    // One tap is enough: without this, a second one during the prologue's fade-out would start
    // another.
    touches_.cancel();
    on_tap();
  });
}

void stage_story::hide() {
  // The base class knows nothing of this connection, so it has to be dropped here.
  touches_.cancel();
  picture_stage::hide();
}

stage_prologue::stage_prologue()
    : stage_story("full_img/prologue/prologue.jpg", {{TXT_OP_STORY1, {28, 3, 270, 136}},
                                                     {TXT_OP_STORY2, {357, 398, 270, 136}},
                                                     {TXT_OP_STORY3, {671, 5, 270, 136}}}) {}

void stage_prologue::on_faded_in() {
  // Recorded only once the page is fully visible; a prologue left during its fade-in does not
  // count as shown.
  logic::game::save_data::getInstance().set_did_show_prologue(true);
  stage_story::on_faded_in();
}

stage_ending::stage_ending()
    : stage_story("full_img/ending/ending.jpg",
                  {{TXT_ED_STORY1, {21, 5, 270, 107}}, {TXT_ED_STORY2, {401, 401, 541, 134}}}) {}

void stage_ending::on_tap() {
  // Done before the change of stage, so the field opens on the reborn game.
  logic::rebirth::rebirth_manager::getInstance().rebirth();
  stage_manager::getInstance().change_stage(stage_enum::ID_FIELD);
}

}  // namespace qm::stages
