/*
 * Connects the game's rules to their screens and popups, and drives the clock and the button
 * tweens in each frame. start installs the front end, then loads the fonts; once they are complete
 * it connects tick and initialises the game manager. The front end has to be in place before
 * stage_manager::init runs, because that asks it for every screen.
 */
#include "game/gpu_main.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/motion/armature.hpp"
#include "game/common_lib/font/font_manager.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/stages/game/stage_field.hpp"
#include "game/stages/idle/stage_idle.hpp"
#include "game/stages/login/stage_login.hpp"
#include "game/stages/splash/stage_splash.hpp"
#include "game/stages/story/stage_story.hpp"
#include "game/stages/test/stage_test.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "game/ui/popup/popup_manager.hpp"
#include "game/ui/tween/tween_button.hpp"

namespace qm {
namespace {

using logic::game::game_manager;

class game_front_end : public front_end {
  void show_popup(popup_enums id, popup_arg arg) override {
    ui::popup::gpu::popup_manager::getInstance().show(id, arg);
  }

  // Counts the popups of the classic manager only; those that show_popup opens belong to the gpu
  // manager and are not included.
  bool is_classic_popup_showing() const override {
    return ui::popup::popup_manager::getInstance().showing_popup_count() > 0;
  }

  ptr<stage_abstract> make_stage(stage_enum id) override {
    switch (id) {
      case stage_enum::ID_FIELD: return std::make_shared<stages::game::stage_field>();
      case stage_enum::ID_LOGIN: return std::make_shared<stages::stage_login>();
      case stage_enum::ID_TITLE: return std::make_shared<stages::stage_title>();
      case stage_enum::ID_COMPANY_LOGO: return std::make_shared<stages::stage_company_logo>();
      case stage_enum::ID_PROLOGUE: return std::make_shared<stages::stage_prologue>();
      case stage_enum::ID_ENDING: return std::make_shared<stages::stage_ending>();
      case stage_enum::ID_TEST: return std::make_shared<stages::stage_test>();
      case stage_enum::ID_PUBLISHER_LOGO: return std::make_shared<stages::stage_publisher_logo>();
      case stage_enum::ID_IDLE: return std::make_shared<stages::stage_idle>();
      // A new id in stage_enum needs its own case above, or the base class decides what it gets.
      default: return front_end::make_stage(id);
    }
  }
};

void tick() {
  // When update_fps gives 0, neither the world clock nor the button tweens move in this frame.
  if (game_manager::getInstance().update_fps() == 0) return;
  world_clock::getInstance().advance();
  ui::tween_button_manager::getInstance().update();
}

}  // namespace

void gpu_main::start() {
  front_end::install(std::make_shared<game_front_end>());
  font_manager& fonts = font_manager::getInstance();
  // Attached before fonts.init(), so that a load which completes inside that call is still heard.
  const connection fonts_ready = fonts.on(font_manager::EVENT_COMPLETE_LOAD, [this] {
    ticking_ = display_tree::getInstance().on_frame(tick);
    game_manager::getInstance().init();
  });
  fonts.init();
}

}  // namespace qm
