/*
 * Shows a packaged picture, holds it and fades to the next stage. The title screen bends this
 * course on the web, where it loads a button as well and lets a press lead on.
 */
#include "game/stages/splash/stage_splash.hpp"

#include "game/common_lib/stage/stage_manager.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages {

constexpr double HOLD_SEC = 1.7;
constexpr double ANDROID_START_DELAY_SEC = 5;

void stage_splash::init() {
  load_picture(enums::packaged_image(picture_path_), [this](const texture& picture) {
    add_centered(picture);
    on_picture_added();
  });
}

void stage_splash::on_faded_in() { fade_out_to(next_, HOLD_SEC); }

double stage_publisher_logo::delay_before_fade_in() const { return enums::is_android() ? ANDROID_START_DELAY_SEC : 0; }

void stage_title::on_picture_added() {
  // init can run again after hide has removed the children, so an old button must not count.
  has_play_button_ = false;
  if (!conf::is_web()) return present();
  load_picture(enums::packaged_image("full_img/title/play_btn2.png"), [this](const texture& face) {
    if (face) add_play_button(face);
    present();
  });
}

void stage_title::on_faded_in() {
  // If the button's picture failed to load, the flag is still false and the title moves on by
  // itself like any splash.
  if (!has_play_button_) stage_splash::on_faded_in();
}

void stage_title::add_play_button(const texture& face) {
  has_play_button_ = true;
  const auto start = [] { stage_manager::getInstance().change_stage(stage_enum::ID_LOGIN); };
  ui::init_btn_using_texture(
      *this, face, start, {.x = (enums::WIDTH() - face.width()) / 2 + 20, .y = enums::HEIGHT() - face.height() - 30});
}

}  // namespace qm::stages
