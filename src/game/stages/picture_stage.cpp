/*
 * Gives picture screens their common course: a subclass loads its picture, adds it and calls
 * present, which fades it in and then hands over to on_faded_in. hide undoes all of it, so the
 * screen can be loaded afresh.
 */
#include "game/stages/picture_stage.hpp"

#include "engine/display/image.hpp"
#include "engine/runtime/tween.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/logic/enums.hpp"

namespace qm::stages {

void picture_stage::show() {
  if (check_loading()) return;
  visible = true;
  alpha = 0;
  play(tween(FADE_IN_SEC).after(delay_before_fade_in()).to(alpha, 1).then([this] { on_faded_in(); }));
}

void picture_stage::hide() {
  // Comes first, so that a picture still on its way does not add children to a hidden screen.
  loading_.cancel();
  kill_tweens();
  remove_children();
  reset_load();
  visible = false;
}

void picture_stage::load_picture(const std::string& url, std::function<void(const texture&)> on_done) {
  loading_ = file_loader::getInstance().load_texture(url, on_done, [on_done](const std::string& failed) {
    report_load_failure(failed);
    // Failure also reaches on_done, so a caller that presents from there is never left waiting.
    on_done({});
  });
}

ptr<sprite> picture_stage::add_centered(const texture& picture) {
  const auto holder = add<sprite>();
  holder->add<image>(picture);
  // On a screen 960 wide, a picture of 400 starts at x = 280.
  holder->set_position((enums::WIDTH() - picture.width()) / 2, (enums::HEIGHT() - picture.height()) / 2);
  holder->touchable = false;
  return holder;
}

void picture_stage::present() {
  complete_load();
  show();
}

void picture_stage::fade_out_to(stage_enum next, double delay_sec) {
  play(tween(FADE_OUT_SEC).after(delay_sec).to(alpha, 0).then([next] {
    stage_manager::getInstance().change_stage(next);
  }));
}

}  // namespace qm::stages
