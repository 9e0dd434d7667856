/*
 * Builds small scenes under the root, has the host draw them and reads exact pixel colours back
 * from the screenshot. Blending, clipping, filters, batching and text are judged by those pixels,
 * so positions and colours are chosen to give results that can be worked out by hand. Some tests
 * also read the renderer's draw calls or the census of textures, to see that a right picture was
 * not bought with too much work or memory. The shader test alone skips the scene and builds
 * programs directly.
 */
#include <cstdlib>

#include "engine/display/button.hpp"
#include "engine/display/text_field.hpp"
#include "engine/figures.hpp"
#include "engine/motion/particles.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/tween.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

class Render : public host_fixture {
 protected:
  Render() : host_fixture(rendering()) {}

  static ptr<text_field> add_text(const rect& box, const std::string& text, double size = 28) {
    auto field = root().add<text_field>(box.width, box.height, "arial_unicode", size, 0xFFFFFF);
    field->set_position(box.x, box.y);
    field->set_text(text);
    return field;
  }

  // Right and bottom edges are exclusive, so {400, 0, 100, 100} visits 10,000 pixels. Only exact
  // matches count: a pixel softened at an edge is left out, which is why some callers allow a
  // tolerance or ask for a minimum.
  static int count_color(const bitmap& shot, const rect& area, std::uint32_t color) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
      for (int x = static_cast<int>(area.x); x < area.right(); ++x) count += color_at(shot, x, y) == color;
    }
    return count;
  }
};

TEST_F(Render, BlendsClipsAndFilters) {
  add_box(root(), {0, 0, 600, 100}, 0x0000C8);
  const auto faded = root().add<sprite>();
  faded->alpha = 0.4;
  add_box(*faded, {0, 0, 100, 100}, 0xFF0000);
  add_box(root(), {100, 0, 100, 100}, 0x00FF00)->blend = blend_mode::add;
  const auto window = root().add<sprite>();
  window->x = 200;
  window->clip = rect{0, 0, 50, 100};
  add_box(*window, {0, 0, 100, 100}, 0xFFFF00);
  const auto pressed = root().add<button>(texture::from_bitmap(solid_bitmap(200, 200, 0xFF8000)));
  pressed->x = 300;
  pressed->filter_when_down = color_matrix::brightness(-0.2f);
  // The press is not released, so the button is still down, with its filter on, when the
  // screenshot is taken.
  host.press({350, 50});
  const auto level = root().add<gauge>(texture::from_bitmap(solid_bitmap(200, 200)), gauge::direction::vertical);
  level->x = 400;
  level->ratio = 0.25;

  const bitmap shot = host.screenshot();
  // Red at alpha 0.4 gives 255 * 0.4 = 102 (0x66) and leaves 200 * 0.6 = 120 (0x78) of the blue
  // below. The added green keeps all the blue. Brightness -0.2 takes 51 from each channel: 0xFF
  // becomes 0xCC, 0x80 becomes 0x4D, and 0 stays at 0.
  EXPECT_EQ(color_at(shot, 50, 50), 0x660078u);
  EXPECT_EQ(color_at(shot, 150, 50), 0x00FFC8u);
  EXPECT_EQ(color_at(shot, 249, 50), 0xFFFF00u);
  EXPECT_EQ(color_at(shot, 250, 50), 0x0000C8u);
  EXPECT_EQ(color_at(shot, 350, 50), 0xCC4D00u);
  // The gauge covers 100 by 100 here, so a quarter is 25 rows of 100 pixels. The white pixel at y
  // = 90 shows that it fills from the bottom.
  EXPECT_EQ(count_color(shot, {400, 0, 100, 100}, 0xFFFFFF), 2500);
  EXPECT_EQ(color_at(shot, 450, 90), 0xFFFFFFu);
}

TEST_F(Render, MergesBatchesOnlyWhereThePictureStaysTheSame) {
  const texture red = texture::from_bitmap(solid_bitmap(40, 40, 0xFF0000));
  const texture green = texture::from_bitmap(solid_bitmap(20, 20, 0x00FF00));
  for (int row = 0; row < 10; ++row) {
    root().add<image>(red)->y = 30 * row;
    root().add<image>(green)->y = 30 * row;
  }
  // Each green lies on the red of its own row and touches no later red, so all reds can go first
  // and all greens second, in two calls. The red added below covers the first green, and joining
  // the first batch would put it underneath.
  EXPECT_EQ(color_at(host.screenshot(), 5, 275), 0x00FF00u);
  EXPECT_EQ(renderer::getInstance().draw_calls(), 2);

  root().add<image>(red);
  EXPECT_EQ(color_at(host.screenshot(), 5, 5), 0xFF0000u);
}

TEST_F(Render, DrawsMoreQuadsThanOneBatchHolds) {
  const texture dot = texture::white();
  // Each image covers a pixel of its own in a block 200 wide and 100 high, so a lost or misplaced
  // quad lowers the count. They have 80,000 corners, more than a 16-bit index can tell apart.
  for (int i = 0; i < 20'000; ++i) root().add<image>(dot)->set_position(i % 200, i / 200);
  EXPECT_EQ(count_color(host.screenshot(), {0, 0, 300, 200}, 0xFFFFFF), 20'000);
}

TEST_F(Render, TintsTheQuadsOfABatchThatHaveAColourAndLeavesTheWhiteOnesWhite) {
  const texture white = texture::from_bitmap(solid_bitmap(10, 10), 1);
  const auto add = [&](double x) {
    auto square = root().add<image>(white);
    square->x = x;
    return square;
  };
  add(0);
  add(20)->color = 0xFF0000;
  add(40)->alpha = 0.5;
  const auto last = add(60);
  const bitmap shot = host.screenshot();
  EXPECT_EQ(renderer::getInstance().draw_calls(), 1);
  // Half-transparent white over black gives 0x80 in each channel. The white square after it must
  // not inherit the tint or alpha of its neighbours in the batch.
  for (const auto& [x, color] : {std::pair{5, 0xFFFFFFu}, {25, 0xFF0000u}, {45, 0x808080u}, {65, 0xFFFFFFu}}) {
    EXPECT_EQ(color_at(shot, x, 5), color) << x;
  }

  // The square drawn white a moment ago now stands alone and tinted, so its new colour must reach
  // the screen without any white quad beside it.
  root().remove_children();
  root().add_child(last);
  last->color = 0x00FF00;
  EXPECT_EQ(color_at(host.screenshot(), 65, 5), 0x00FF00u);
}

TEST_F(Render, LabelsThatStayOnShowDoNotHoldEverMorePages) {
  const auto passing = add_text({0, 0, 1000, 200}, "");
  passing->set_font_size(150);
  const int before = take_census().textures;
  // One label changes 300 times while 30 others are added and stay. The pages used by texts that
  // are gone have to be used again, or the texture count would climb with every round.
  for (int i = 0; i < 300; ++i) {
    if (i % 10 == 0) add_text({0, 0, 300, 50}, "kept " + std::to_string(i));
    passing->set_text("gone " + std::to_string(i));
    host.draw();
  }
  EXPECT_LE(take_census().textures, before + 5);
}

TEST_F(Render, ALabelLooksTheSameAfterThousandsOfOthersHavePassedThroughTheCache) {
  const auto kept = add_text({0, 0, 300, 50}, "Questmarch");
  const bitmap before = host.screenshot();
  // Hidden while 150 other texts are built, so whatever becomes of its pixels meanwhile, it has to
  // come back identical to the byte.
  kept->visible = false;
  const auto changing = add_text({0, 100, 1200, 300}, "", 200);
  for (int i = 0; i < 150; ++i) {
    changing->set_text(std::to_string(1'000'000 + i));
    renderer::getInstance().build(device().screen_width, device().screen_height);
  }
  changing->visible = false;
  kept->visible = true;
  EXPECT_EQ(host.screenshot().pixels, before.pixels);
  EXPECT_LE(take_census().textures, 3);
}

/// Set QM_SHOT to a file name to look at it.
TEST_F(Render, AShaderThatDoesNotBuildThrowsWithTheDriversLog) {
  constexpr const char* VERTEX = "attribute vec4 at;\nvoid main() { gl_Position = at; }";
  constexpr const char* FRAGMENT = "precision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }";
  // The missing semicolon is a syntax error in either stage. The fragment shader below compiles on
  // its own but reads a varying that the vertex shader does not write, so it fails only at
  // linking.
  constexpr const char* BROKEN = "void main() { gl_Position = vec4(1.0) }";
  constexpr const char* UNFED = "precision mediump float;\nvarying vec4 tint;\nvoid main() { gl_FragColor = tint; }";
  const struct {
    const char* vertex;
    const char* fragment;
    const char* says;
  } cases[] = {{BROKEN, FRAGMENT, "refused the vertex shader: "},
               {VERTEX, BROKEN, "refused the fragment shader: "},
               {VERTEX, UNFED, "refused to link the shaders: "}};
  const std::array<const char*, 1> attributes{"at"};
  for (const auto& each : cases) {
    // Drivers word their logs differently, so beyond our own prefix only the word "error" is asked
    // for, in any case.
    EXPECT_THAT([&] { make_program(each.vertex, each.fragment, attributes); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr(each.says), testing::ContainsRegex(": .*[Ee][Rr][Rr][Oo][Rr]"))))
        << each.says;
  }
  // A sound pair must still build after the failures, with no GL error left pending.
  EXPECT_NE(make_program(VERTEX, FRAGMENT, attributes), 0u);
  check_gl_errors("the shaders");
}

TEST_F(Render, ASceneOfEveryKindOfObject) {
  add_box(root(), {0, 0, 1280, 720}, 0x4B3F78);
  const char* const paragraphs[] = {"اضغط على الوحش لتجمع الذهب وتستأجر المرتزقة",
                                    "แตะมอนสเตอร์เพื่อเก็บทองและจ้างทหารรับจ้าง", "モンスターをタップしてゴールドを集めよう。",
                                    "Chạm vào quái vật để nhận vàng và thuê lính"};
  std::vector<ptr<text_field>> fields;
  for (const char* paragraph : paragraphs) {
    // The number of fields so far sets the column: x is 20, 330, 640, then 950, which leaves 30
    // between boxes.
    fields.push_back(add_text({20 + 310.0 * fields.size(), 20, 280, 160}, paragraph));
    fields.back()->set_shadow({.outline = 3, .drop = 3, .color = 0x2A1633});
  }
  const auto list = root().add<sprite>();
  list->clip = rect{20, 250, 300, 300};
  const auto rows = list->add<sprite>();
  for (int row = 0; row < 6; ++row) add_box(*rows, {20, 210.0 + 70 * row, 400, 60}, 0xFBECCB);
  // Half a row up: a gap now stands where the second row stood, and rows still reach both edges of the window.
  rows->play(tween(0.3).to(rows->y, -35));
  const auto gray = root().add<button>(texture::from_bitmap(solid_bitmap(300, 120, 0x60C84A)));
  gray->set_position(380, 250);
  gray->filter = color_matrix::gray(0.2225f, 0.7169f, 0.0606f);
  const connection clock = run_world_clock();
  const auto arm = add_arm(root());
  arm->set_position(620, 250);
  arm->set_scale(6);
  arm->play_animation("wave");
  // Start and finish colours are equal, so a particle keeps the exact yellow counted below at any
  // age. Angle -90 points up, since y grows downwards, and keeps the sparks in the counted area
  // above the emitter.
  const auto sparks = root().add<particle_system>(particle_config{.max_particles = 80,
                                                                  .gravity = {0, 400},
                                                                  .life_span = {1},
                                                                  .speed = {300, 80},
                                                                  .angle = {-90, 40},
                                                                  .start_size = {16},
                                                                  .finish_size = {8},
                                                                  .start_color = {1, 1, 0, 1},
                                                                  .finish_color = {1, 1, 0, 1}},
                                                  texture::white());
  sparks->set_position(1050, 450);
  sparks->start();
  // Longer than the 0.3 s scroll, so the rows are at rest, and shorter than the 1 s life of the
  // particles.
  host.wait(0.5);

  const bitmap shot = host.screenshot();
  if (const char* file = std::getenv("QM_SHOT")) host.save_screenshot(file);
  for (const auto& field : fields) {
    EXPECT_EQ(field->missing_glyphs(), 0) << field->text();
    // More than two font sizes high means the paragraph was broken into lines, even where the
    // script puts no spaces between words.
    EXPECT_GT(field->text_bounds().height, 2 * field->font_size()) << field->text();
    EXPECT_LE(field->text_bounds().width, field->width()) << field->text();
    EXPECT_GT(count_color(shot, field->global_bounds(), 0x2A1633), 1000) << field->text();
  }
  // After the scroll the rows show 55, 60, 60, 60 and 25 pixels of height within the window from
  // 250 to 550, 260 in all. The clip also cuts their width from 400 to 300. The first gap runs
  // from 305 to 315, hence the background at 310.
  EXPECT_EQ(count_color(shot, {0, 200, 370, 500}, 0xFBECCB), 300 * 260);
  EXPECT_EQ(color_at(shot, 100, 310), 0x4B3F78u);
  EXPECT_EQ(color_at(shot, 100, 252), 0xFBECCBu);
  EXPECT_EQ(color_at(shot, 100, 548), 0xFBECCBu);
  // 0x60C84A weighs in as 96 * 0.2225 + 200 * 0.7169 + 74 * 0.0606, about 169, which is 0xA9.
  EXPECT_EQ(color_at(shot, 450, 280), 0xA9A9A9u);
  EXPECT_NEAR(count_color(shot, {560, 250, 260, 260}, 0xFFFFFF), 3600, 50);
  EXPECT_GT(count_color(shot, {850, 200, 400, 300}, 0xFFFF00), 1000);
}

}  // namespace
}  // namespace qm::test
