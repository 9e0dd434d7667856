/*
 * Checks the display tree from outside: measuring, hit tests, the routing of touches, buttons,
 * textures and text fields. Tests build a small scene below root(), then either ask the tree
 * directly or send fingers through the host fixture and record what is heard. Expected numbers
 * follow from two bitmap pixels making one display unit.
 */
#include <gmock/gmock.h>

#include "engine/display/button.hpp"
#include "engine/display/text_field.hpp"
#include "engine/figures.hpp"
#include "engine/render/texture_page.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

using testing::ElementsAre;

class Display : public host_fixture {
 protected:
  static display_object* hit(point at) { return display_tree::getInstance().hit_test(at); }

  // At two pixels per unit the button covers 100 x 100 units, so (50, 50) is its centre.
  static ptr<button> add_button(sprite& parent) {
    return parent.add<button>(texture::from_bitmap(solid_bitmap(200, 200)));
  }
};

TEST_F(Display, MeasuresAndConvertsThroughEveryAncestor) {
  const auto group = root().add<sprite>();
  group->set_position(100, 50);
  group->set_scale(2);
  const auto box = add_box(*group, {10, 10, 30, 20});
  add_box(*group, {50, 0, 10, 10})->visible = false;

  // The position is 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70, and the size 30 x 20 doubles. The way
  // back gives the box's own corner.
  EXPECT_EQ(box->global_bounds(), (rect{120, 70, 60, 40}));
  EXPECT_EQ(group->global_to_local({120, 70}), (point{10, 10}));
  // The invisible box counts: together the two span x from 10 to 60, which is 50 units or 100
  // after scaling. A width of 25 therefore needs a scale of 25 / 50.
  EXPECT_EQ(group->width(), 100);
  group->set_width(25);
  EXPECT_EQ(group->scale_x, 0.5);
}

TEST_F(Display, AnnouncesAnObjectOnceWhenItFirstReachesTheDisplay) {
  struct reporter : sprite {
    reporter(std::string& into, char letter) : log(into), name(letter) {}
    void on_added_to_display() override { log += name; }
    std::string& log;
    char name;
  };
  std::string log;
  const auto outer = std::make_shared<reporter>(log, 'o');
  outer->add<reporter>(log, 'i');
  EXPECT_EQ(log, "");
  root().add_child(outer);
  // Adding a child again to the parent it already has just moves it. It must neither be announced
  // a second time nor appear twice in the list.
  root().add_child(outer, 0);
  EXPECT_EQ(log, "oi");
  EXPECT_EQ(root().children().size(), 1u);
}

TEST_F(Display, HitsTheTopmostTouchableObjectWhateverItsAlpha) {
  const auto bottom = add_box(root(), {0, 0, 100, 100});
  const auto group = root().add<sprite>();
  const auto top = add_box(*group, {0, 0, 100, 100});
  top->alpha = 0;
  EXPECT_EQ(hit({60, 60}), top.get());

  // The clip cuts the upper box off at 50, so a touch at 60 falls through to the box behind.
  // Making the group untouchable then takes its child out of the test as well, even inside the
  // clip.
  group->clip = rect{0, 0, 50, 50};
  EXPECT_EQ(hit({60, 60}), bottom.get());
  group->touchable = false;
  EXPECT_EQ(hit({10, 10}), bottom.get());

  const auto overlay = add_box(display_tree::getInstance().overlay_root(), {0, 0, 20, 20});
  EXPECT_EQ(hit({10, 10}), overlay.get());
}

TEST_F(Display, ATouchBubblesAndStaysWithItsListWhenTheRowIsRecycled) {
  const auto list = root().add<sprite>();
  auto row = add_button(*list);
  std::vector<std::string> heard;
  const connections listening{row->on_click([&] { heard.push_back("click"); }),
                              list->on_touch([&](touch_event touches) {
                                if (touches[0].phase == touch_phase::ended) heard.push_back("list");
                              })};
  host.tap({50, 50});
  EXPECT_THAT(heard, ElementsAre("click", "list"));

  heard.clear();
  host.press({50, 50});
  // The row vanishes between press and release. The list must still hear the end of the touch,
  // though the finger lifts far outside it, because the receivers were settled at the press; the
  // row itself must not report a click.
  discard(row);
  host.frames(2);
  host.release({500, 500});
  EXPECT_THAT(heard, ElementsAre("list"));
}

TEST_F(Display, OneEventBringsAnObjectAllOfItsFingersAndNoOthers) {
  const auto left = add_box(root(), {0, 0, 100, 100});
  add_box(root(), {100, 0, 100, 100});
  std::vector<std::size_t> counts;
  const auto count = [&](touch_event touches) { counts.push_back(touches.size()); };
  const connections listening{left->on_touch(count), root().on_touch(count)};
  const touch fingers[] = {
      {1, touch_phase::began, {10, 10}}, {2, touch_phase::began, {150, 10}}, {3, touch_phase::began, {20, 10}}};
  display_tree::getInstance().send_touches(fingers);
  // Fingers 1 and 3 lie on the left box and arrive in one call, not two. The root hears second, as
  // the event bubbles up, and gets the finger on the other box too.
  EXPECT_THAT(counts, ElementsAre(2, 3));
}

TEST_F(Display, AButtonIsNotClickedUnlessTheFingerLiftsOnIt) {
  const std::pair<const char*, std::function<void(button&)>> spoilers[] = {
      {"moved away", [](button& pressed) { pressed.x = 300; }},
      {"disabled", [](button& pressed) { pressed.enabled = false; }},
      {"covered",
       [](button&) {
         add_box(root(), {0, 0, 100, 100});
       }},
      {"in the background", [](button&) { display_tree::getInstance().stop(), display_tree::getInstance().start(); }},
  };
  for (const auto& [reason, spoil] : spoilers) {
    // Clears away the previous button and the box that the "covered" case leaves on top, which
    // would otherwise take the next press.
    root().remove_children();
    const auto pressed = add_button(root());
    pressed->set_callback([reason = reason] { ADD_FAILURE() << reason; });
    host.press({50, 50});
    EXPECT_TRUE(pressed->is_down());
    // The change happens while the button is held, and the finger then lifts where it went down. A
    // click fails the test with the name of the case, and the button must come up all the same.
    spoil(*pressed);
    host.release({50, 50});
    EXPECT_FALSE(pressed->is_down());
  }
}

TEST_F(Display, ATrimmedPictureMeasuresAsItsFrameAndKeepsThePageAlive) {
  const int pages = take_census().textures;
  texture trimmed = texture_atlas::parse(texture::from_bitmap(solid_bitmap(64, 64)), R"(<TextureAtlas>
      <SubTexture name="a/b" x="16" y="0" width="32" height="16" frameX="-4" frameY="-8" frameWidth="60" frameHeight="40"/>
      </TextureAtlas>)")
                        ->get_texture("a/b");
  // The frame is 60 pixels wide, hence 30 units. The picture sits 4 and 8 pixels inside it, at (2,
  // 4), and measures 32 x 16 pixels or 16 x 8 units. On the 64 pixel page it starts at 16 / 64 =
  // 0.25.
  EXPECT_EQ(trimmed.width(), 30);
  EXPECT_EQ(trimmed.quad(), (rect{2, 4, 16, 8}));
  EXPECT_EQ(trimmed.uv(), (rect{0.25, 0, 0.5, 0.25}));
  // The part covers units 10 to 30 of the frame, but the picture ends at 18. That leaves 8 units
  // or 16 pixels, starting at pixel 16 + 2 * 8 = 32 of the page: 0.5, with a width of 0.25.
  EXPECT_EQ(trimmed.part({10, 0, 20, 20}).uv(), (rect{0.5, 0, 0.25, 0.25}));
  EXPECT_EQ(take_census().textures, pages + 1);
  trimmed = {};
  EXPECT_EQ(take_census().textures, pages);
}

TEST_F(Display, APictureThatTheAtlasLacksIsCountedAndHeardAsAMiss) {
  const auto atlas = texture_atlas::parse(
      texture::white(), R"(<TextureAtlas><SubTexture name="here" x="0" y="0" width="1" height="1"/></TextureAtlas>)",
      "sheet");
  // The count may already hold misses from elsewhere, so the test compares with this value and not
  // with zero.
  const int before = times_missed(miss_kind::texture, "sheet:gone");
  std::vector<std::string> heard;
  connection hearing = on_miss([&](miss_kind kind, std::string_view name) {
    heard.push_back(std::string(name_of(kind)) + " " + std::string(name));
  });

  EXPECT_TRUE(atlas->get_texture("here"));
  EXPECT_FALSE(atlas->get_texture("gone"));
  hearing.cancel();
  EXPECT_FALSE(atlas->get_texture("gone"));
  EXPECT_THAT(heard, ElementsAre("texture sheet:gone"));
  // Both failed lookups are counted, though the listener was cancelled after the first.
  EXPECT_EQ(times_missed(miss_kind::texture, "sheet:gone"), before + 2);
  EXPECT_FALSE(misses(miss_kind::texture).contains("sheet:here"));
}

TEST_F(Display, APictureShownSmallKeepsItsSizeWithFewerPixels) {
  struct shown {
    double scale;
    int page_width, page_height;
  };
  display_tree::getInstance().pixels_per_unit = 1;
  const bitmap picture = solid_bitmap(400, 201);
  // Expected pages have one and a half pixels per shown pixel, rounded up, but never more than the
  // original. For 200 units at scale 0.4 that is 200 * 0.4 * 1.5 = 120; at scale 2 it would be
  // 600, so the 400 stay.
  for (const auto& [scale, page_width, page_height] : {shown{2, 400, 201}, shown{1, 300, 151}, shown{0.4, 120, 61}}) {
    const texture reduced = reduced_texture(picture, scale);
    EXPECT_EQ(reduced.page()->width(), page_width) << scale;
    EXPECT_EQ(reduced.page()->height(), page_height) << scale;
    EXPECT_EQ(reduced.width(), 200) << scale;
    EXPECT_EQ(reduced.height(), 100.5) << scale;
  }
}

TEST_F(Display, RefusesMalformedAtlasesAndPages) {
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  std::string deep = "<TextureAtlas>";
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  for (const std::string& xml :
       {std::string(), std::string("<TextureAtlas><SubTexture"), std::string("<other/>"), deep}) {
    EXPECT_EQ(texture_atlas::parse(texture::white(), xml), nullptr);
  }
  // The length is spelled out because the literal contains zero bytes and would otherwise end at
  // the first of them.
  EXPECT_FALSE(texture::from_compressed(bytes("QMTX\4\0\0\0\4\0\0\0short", 17)));
}

TEST_F(Display, TextWrapsThenShrinksToTheLargestSizeThatFits) {
  // The sentence can wrap between words; the single long word has no spaces to wrap at and tests
  // the shrinking.
  for (const char* text : {"A walk of a thousand miles begins with a tap", "Donaudampfschifffahrtsgesellschaft"}) {
    text_field field(200, 60, "qm", 40, 0xFFFFFF);
    field.set_text(text);
    const auto fits = [&] { return field.text_bounds().width <= 200 && field.text_bounds().height <= 60; };
    EXPECT_FALSE(fits());

    field.set_auto_scale(true);
    EXPECT_TRUE(fits());
    // The drawn size has to be read while automatic scaling is still on. One step larger must
    // overflow the field again, which shows that the size found was the largest and not merely one
    // that fits.
    field.set_font_size(field.drawn_size() + 1);
    field.set_auto_scale(false);
    EXPECT_FALSE(fits());
  }
}

}  // namespace
}  // namespace qm::test
