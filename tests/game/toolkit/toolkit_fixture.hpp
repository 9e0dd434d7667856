#pragma once

#include "engine/display/display_tree.hpp"
#include "engine/motion/armature.hpp"
#include "game/common_lib/layer/layer_manager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/ui/tween/tween_button.hpp"
#include "game/ui/util/gpu/util.hpp"
#include "game/update/data_update.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {

/// An empty screen of 1080 x 540, on which a pixel is a design unit, with the shipped pictures and the game's frame.
class toolkit_fixture : public host_fixture {
 protected:
  explicit toolkit_fixture(headless_options options = {}) : host_fixture(one_to_one(std::move(options))) {
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    // The package's plain tree is the cache here, and has nothing to unpack.
    data_update::set_cache_current();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_STAGE, screen);
    ticking_ = display_tree::getInstance().on_frame([] {
      logic::game::game_manager::getInstance().update_fps();
      world_clock::getInstance().advance();
      ui::tween_button_manager::getInstance().update();
    });
    host.frames(2);
  }

  void load_ingame_atlas() {
    ASSERT_TRUE(host.wait_until(
        [] { return image_manager::getInstance().init_outgame() && layer_manager::getInstance().touchable(); }));
  }

  /// Of that size in units.
  static texture plain(int width, int height, std::uint32_t color = 0xFFFFFF) {
    return texture::from_bitmap(solid_bitmap(width, height, color), 1);
  }

  ptr<sprite> screen = std::make_shared<sprite>();

 private:
  static headless_options one_to_one(headless_options options) {
    options.width = 1080;
    options.height = 540;
    options.unpacks_resources = false;
    return on_shipped_package(std::move(options));
  }

  connection ticking_;
};

}  // namespace qm::test
