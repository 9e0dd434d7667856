/*
 * Builds buttons, labels, pictures and decorations on the fixture's screen, works them with
 * simulated touches and checks their bounds, texts, colours and callbacks. Clicks and load notices
 * share one counter, which a test compares before and after an action. Pictures and decorations
 * load over later frames, so what is done before the next host.frames call reaches them while they
 * are still loading. The census of live objects shows whether a widget or texture outlived its
 * use.
 */
#include "game/logic/enums.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/ui/common/btn_list_item.hpp"
#include "game/ui/common/effect_shine.hpp"
#include "game/ui/user_pic/user_pic.hpp"
#include "game/ui/util/gpu/scale9_image.hpp"
#include "game/ui/util/gpu/text_button.hpp"
#include "game/ui/util/util.hpp"
#include "host/common/visible_texts.hpp"
#include "toolkit_fixture.hpp"

namespace qm::test {
namespace {

using namespace ui;

class Widgets : public toolkit_fixture {
 protected:
  using toolkit_fixture::toolkit_fixture;

  int clicks = 0;
  const callback count_click = [this] { ++clicks; };
};

// Asks for a rendering host, since the colour checks read pixels from a screenshot.
class DrawnWidgets : public Widgets {
 protected:
  DrawnWidgets() : Widgets(rendering()) {}
};

TEST_F(DrawnWidgets, ATextButtonDarkensUnderTheFingerAndBouncesAtTheClick) {
  const auto ok = init_text_btn(*screen, plain(200, 60), count_click,
                                {.x = 100, .y = 40, .caption = "OK", .disabled = plain(200, 60, 0x336699)});
  const auto corner = [this] { return color_at(host.screenshot(), 102, 42); };
  host.press({200, 70});
  // White under the finger is dimmed to about 0.65: 255 * 0.65 rounds to 166, or 0xA6.
  EXPECT_EQ(corner(), 0xA6A6A6u);
  host.release({200, 70});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ok->scale_x, 0.8);
  // A bounce of 96 frames lasts 1.6 s at 60 frames a second. Before it settles the button may not
  // cover the sampled pixel, which lies 2 units inside its corner.
  host.wait(2);
  EXPECT_EQ(corner(), 0xFFFFFFu);

  ok->set_enabled(false);
  host.tap(*ok);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(corner(), 0x336699u);
}

TEST_F(Widgets, AButtonMayBeDestroyedByItsOwnClickAndWhileItBounces) {
  const census before = take_census();
  ptr<text_button> once;
  // The click handler destroys the button whose click is still being handled. Five frames later
  // its bounce would still be under way, so an equal census also shows that the bounce list does
  // not keep the button alive.
  for (const callback& end : {callback([&] { clear_widget(once); }), callback([&] { discard(once); })}) {
    once = init_text_btn(*screen, plain(200, 60), end, {.touchable_caption = true});
    host.tap({100, 30});
    host.frames(5);
    EXPECT_EQ(take_census(), before);
  }
}

TEST_F(Widgets, BuildersAttachNothingWithoutAPictureOrACallback) {
  load_ingame_atlas();
  EXPECT_FALSE(init_img(*screen, "no such picture"));
  EXPECT_FALSE(init_img(*screen, ptr<texture_atlas>(), art::gold));
  EXPECT_FALSE(init_btn(*screen, art::buy_btn, nullptr));
  EXPECT_FALSE(init_text_btn(*screen, {}, count_click, {}));
  EXPECT_TRUE(screen->children().empty());
}

TEST_F(Widgets, ThePlayRegionCentresOnWholeUnitsBesideTheColumnOrWithoutIt) {
  // The column takes 480 of the 1080 units: 480 + (600 - 181) / 2 = 689.5, cut to 689. Likewise
  // (540 - 117) / 2 = 211.5 gives 211. With the offset of -480 the full width counts: (1080 - 180)
  // / 2 = 450.
  EXPECT_EQ(calc_play_region_center_x(181), 689);
  EXPECT_EQ(calc_play_region_center_y(117), 211);
  game_enum::set_play_region_offset(-480);
  EXPECT_EQ(calc_play_region_center_x(180), 450);
}

TEST_F(Widgets, NineSlicesStretchTheMiddleAndSkipAnEmptyColumn) {
  // The last rectangle is the middle of the picture in its own pixels. Corners keep their size, so
  // 100 x 50 leaves 80 x 30 for the centre.
  const auto frame = init_scale9_img(*screen, plain(30, 30), {0, 0, 100, 50}, {10, 10, 10, 10});
  EXPECT_EQ(frame->piece(scale9_image::TYPE_MID_CENTER)->global_bounds(), (rect{10, 10, 80, 30}));
  EXPECT_EQ(frame->piece(scale9_image::TYPE_BTM_RIGHT)->global_bounds(), (rect{90, 40, 10, 10}));

  // The middle starts at 0 and is 20 wide, so there is no left column and its pieces are null. The
  // right one keeps 10, which leaves 90 for the top centre.
  const auto open = init_scale9_img(*screen, plain(30, 30), {0, 0, 100, 50}, {0, 10, 20, 10});
  EXPECT_FALSE(open->piece(scale9_image::TYPE_TOP_LEFT));
  EXPECT_EQ(open->piece(scale9_image::TYPE_TOP_CENTER)->global_bounds(), (rect{0, 0, 90, 10}));
}

TEST_F(Widgets, ALabelCentresByItsCharactersAndNeverStartsBeforeItsBand) {
  align_center_img_text label({.left = 16}, plain(28, 28), {.box = {30, 3, 76, 22}});
  // Five characters move the label from 51 to 21, or 6 units each. Eight would put it at 3, so it
  // is held at 16. The Korean letter takes three bytes in UTF-8 but counts as one character.
  for (const auto& [text, left] : {std::pair{"", 51}, {"12.3a", 21}, {"12.3번", 21}, {"123.4aaa", 16}}) {
    label.set_text(text);
    EXPECT_EQ(label.x, left) << text;
  }
}

TEST_F(Widgets, ARowButtonTellsATapFromAHoldAndDoesNeitherBeyondThePurse) {
  load_ingame_atlas();
  int holds = 0;
  const auto hire = screen->add<btn_list_item>(count_click, [&] { ++holds; });
  // The 0.45 s press counts as a tap and the 3 s press as a hold, which does not click as well.
  // One of each over both offers means that the price of 1 was refused.
  const auto tap_and_hold = [&] {
    host.hold({60, 40}, 0.45);
    host.hold({60, 40}, 3);
  };

  hire->set_offer("HIRE", {.amount = 0});
  tap_and_hold();
  hire->set_offer("HIRE", {.amount = 1});
  tap_and_hold();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(holds, 1);

  hire->set_max();
  EXPECT_TRUE(find_text("MAX"));
  EXPECT_FALSE(find_text("HIRE") || find_text("1"));
}

TEST_F(Widgets, APictureKeepsItsSizeAndOneTextureAndIgnoresALoadThatItCalledOff) {
  const auto url_of = [](int item) {
    return enums::cached_image("overview_img/item/" + std::to_string(item) + ".png");
  };
  const int textures = take_census().textures;
  const auto picture = screen->add<user_pic>(user_pic_options{.width = 40, .height = 30});
  for (int item = 0; item < 4; ++item) {
    picture->set_pic_using_url(url_of(item));
    host.frames(5);
    EXPECT_EQ(picture->global_bounds(), (rect{0, 0, 40, 30}));
    EXPECT_EQ(take_census().textures, textures + 1);
  }
  // Clearing before a frame has passed calls the load off and also lets go of the picture shown
  // before, so the texture count returns to where it began.
  picture->set_pic_using_url(url_of(5));
  picture->clear();
  host.frames(5);
  EXPECT_EQ(take_census().textures, textures);
}

TEST_F(Widgets, ADecorationLoadsByItselfAndPlaysByName) {
  const auto fly = init_deco(*screen, "skeleton/touch_obj/fly", {.on_loaded = count_click});
  int completions = 0;
  const connection listening = fly->on(decoration::EVENT_ANI_COMPLETE, [&] { ++completions; });
  EXPECT_FALSE(fly->start_ani("dead"));
  host.frames(5);
  EXPECT_EQ(clicks, 1);

  // An empty name, the animation already playing and a name in the wrong case are refused, and the
  // current one goes on. The holder below has no such rule and starts "flying" again.
  for (const char* refused : {"", "flying", "Dead"}) EXPECT_FALSE(fly->start_ani(refused)) << refused;
  EXPECT_EQ(fly->ani_name(), "flying");
  EXPECT_TRUE(fly->holder().start("flying", true));

  fly->set_fps(48);
  EXPECT_TRUE(fly->start_ani("dead"));
  host.wait(0.6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(fly->ani_name(), "");

  EXPECT_TRUE(fly->set_texture("head", "purse"));
  // Setting the part that is already there changes nothing and returns false.
  EXPECT_FALSE(fly->set_texture("head", "purse"));
  EXPECT_TRUE(fly->set_texture("head", ""));
  EXPECT_FALSE(fly->set_texture("head", "no such part"));
  EXPECT_FALSE(fly->set_texture("no such bone", ""));
}

TEST_F(Widgets, ADecorationClearedOrHiddenBeforeItHasLoadedStaysStill) {
  const auto early = init_deco(*screen, "skeleton/touch_obj/fly", {.on_loaded = count_click});
  early->clear();
  const auto loading = init_deco(*screen, "skeleton/touch_obj/fly", {.on_loaded = count_click});
  const auto shine = screen->add<effect_shine>();
  shine->hide();
  host.frames(1);
  // The load may or may not have finished within one frame, so the test fixes the count here and
  // requires only that clearing lets no further notice through.
  const int loaded_by_then = clicks;
  loading->clear();
  host.frames(5);

  EXPECT_EQ(clicks, loaded_by_then);
  EXPECT_TRUE(early->children().empty() && loading->children().empty());
  // Hiding does not call the load off: the shine gets its children but starts no animation.
  EXPECT_FALSE(shine->children().empty());
  EXPECT_EQ(shine->ani_name(), "");
}

}  // namespace
}  // namespace qm::test
