#include <fmt/core.h>

#include "game/stages/game/scene/bg_scene.hpp"
#include "scenarios/hud_scenario.hpp"

namespace qm::test {
namespace {

struct screen {
  int width, height;
  const char* language;
};

/// The field on every shape of screen that the layout spans, from 4:3 to 20:9, in a short and a long language.
class layout : public hud_scenario, public ::testing::WithParamInterface<screen> {
 protected:
  layout() : hud_scenario(options_of(GetParam())) {}

  static headless_options options_of(const screen& shown) {
    headless_options options;
    options.width = shown.width;
    options.height = shown.height;
    options.language = shown.language;
    return options;
  }
};

TEST_P(layout, the_map_keeps_its_shape_and_just_covers_the_screen_about_its_centre) {
  const auto [width, height, language] = GetParam();
  resume({.stage = 2});
  host.wait(1);
  const rect drawn = field().bg_scene().bg().children().front()->global_bounds();
  constexpr double NEAR = 1e-6;
  EXPECT_NEAR(drawn.width / drawn.height, 960.0 / 540, NEAR);
  EXPECT_NEAR(drawn.center().x, width / 2.0, NEAR);
  EXPECT_NEAR(drawn.center().y, height / 2.0, NEAR);
  EXPECT_GE(drawn.width, width - NEAR);
  EXPECT_GE(drawn.height, height - NEAR);
  EXPECT_NEAR(std::min(drawn.width / width, drawn.height / height), 1, NEAR) << "no larger than it must be";
}

INSTANTIATE_TEST_SUITE_P(screens, layout,
                         ::testing::Values(screen{1024, 768, "en"}, screen{1280, 720, "en"}, screen{1600, 720, "en"},
                                           screen{1024, 768, "de"}, screen{1280, 720, "de"}, screen{1600, 720, "de"}),
                         [](const auto& shown) {
                           return fmt::format("{}_{}x{}", shown.param.language, shown.param.width, shown.param.height);
                         });

}  // namespace
}  // namespace qm::test
