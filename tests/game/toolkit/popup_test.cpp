/*
 * Opens, answers, replaces and closes popups by tapping, and checks which callbacks ran and
 * whether touches reached the game beneath. A button behind everything notes "game", so a tap that
 * slips through leaves a trace. Boxes load, open and close over time, so helpers wait a second
 * before a test goes on, and tests that leave the wait out are aiming at the moments in between.
 * The message box and the confirm box have separate ids and can be open together.
 */
#include <gmock/gmock.h>

#include "game/ui/popup/gpu/popup_manager.hpp"
#include "game/ui/popup/popup.hpp"
#include "game/ui/popup/popup_queue.hpp"
#include "host/common/visible_texts.hpp"
#include "toolkit_fixture.hpp"

namespace qm::test {
namespace {

using namespace ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using answer = common_popup_btn_data;

// Fixed to the layout of the boxes: outside the panel, on it, and on the confirm box's close
// button.
constexpr point BESIDE{20, 20}, ON_PANEL{540, 200}, CLOSE_BUTTON{769, 131};

class Boxes : public toolkit_fixture {
 protected:
  Boxes() { init_btn_using_texture(*screen, plain(1080, 540), note("game")); }

  static popup::gpu::popup_manager& manager() { return popup::gpu::popup_manager::getInstance(); }

  callback note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  void say(const std::string& message, std::vector<answer> answers = {}) {
    // The wait covers loading and opening, so that the box can be tapped on return.
    manager().show_common_popup("", message, std::move(answers));
    host.wait(1);
  }

  /// Once any close has had its time.
  bool is_open() {
    host.wait(1);
    return !manager().live_ids().empty();
  }

  /// Starts again on a package that has the fonts and texts but no pictures.
  void lose_the_pictures() {
    const auto bare = folder.path() / "bare";
    std::filesystem::create_directories(bare);
    std::filesystem::create_directory_symlink(host.options.package / "embedded", bare / "embedded");
    // The package path is read at the restart, so it has to be changed first.
    host.options.package = bare;
    host.restart();
    // The restart loses the language, and the tests look for English texts.
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
  }

  std::vector<std::string> notes;
};

TEST_F(Boxes, ATapBesideTheBoxAnswersItUnlessThereIsAChoiceAndNeverReachesTheGame) {
  say("none");
  host.tap(ON_PANEL);
  EXPECT_TRUE(is_open());
  host.tap(BESIDE);
  EXPECT_FALSE(is_open());

  say("one", {{answer::BTN_CONFIRM, note("confirm")}});
  // With a single answer a tap beside the box counts as giving it, so "confirm" is noted.
  host.tap(BESIDE);
  EXPECT_FALSE(is_open());

  say("two", {{answer::BTN_OK, note("yes")}, {answer::BTN_CANCEL, note("no")}});
  // With two answers a tap beside chooses neither, and the box stays.
  host.tap(BESIDE);
  EXPECT_LT(find_text("Yes")->bounds.x, find_text("No")->bounds.x);
  tap_text("No");
  // The box is already closing after "No", so this second answer is not taken.
  tap_text("Yes");
  EXPECT_FALSE(is_open());

  // The same point now reaches the game, because nothing lies over it any more.
  host.tap(BESIDE);
  EXPECT_THAT(notes, ElementsAre("confirm", "no", "game"));
}

TEST_F(Boxes, ANewMessageReplacesTheOneThatIsLoadingOpenOrClosing) {
  // No wait follows, so the next message arrives while this one is still loading.
  manager().show_common_popup("Title", "loading", {{answer::BTN_OK, note("loading")}});
  say("open", {{answer::BTN_OK, note("open")}, {answer::BTN_CANCEL}});
  EXPECT_TRUE(find_text("open"));
  manager().hide(popup_enums::POPUP_COMMON);
  // Long enough for the closing to begin but not to end.
  host.wait(0.3);
  say("last");

  EXPECT_FALSE(find_text("Title") || find_text("Yes"));
  EXPECT_TRUE(find_text("last"));
  host.tap(BESIDE);
  EXPECT_FALSE(is_open());
  // Replaced boxes never run their callbacks.
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Boxes, ABoxThatItsOwnCallbackShowsAgainStaysOpen) {
  // Runs while the first box is being answered and reuses the same id, so closing the old box must
  // not take the new one with it.
  const auto again = [] { manager().show_common_popup("", "again"); };
  for (const callback& answering :
       {callback([this] { tap_text("Confirm"); }), callback([this] { host.tap(BESIDE); })}) {
    say("first", {{answer::BTN_CONFIRM, again}});
    answering();
    EXPECT_TRUE(is_open());
    EXPECT_TRUE(find_text("again"));
  }
  // Clears the message box away, since it would lie over the confirm box.
  manager().remove_item(popup_enums::POPUP_COMMON);

  manager().show_common_confirm_popup("Do", "first",
                                      [this] { manager().show_common_confirm_popup("Really", "again", note("done")); });
  host.wait(1);
  tap_text("Do");
  EXPECT_TRUE(is_open());
  tap_text("Really");
  // Tapped twice, answered once: "done" is noted a single time.
  tap_text("Really");
  EXPECT_FALSE(is_open());
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Boxes, TheConfirmBoxLiesUnderTheMessageBoxAndItsCloseButtonDoesNothingElse) {
  // A confirm box with no callback and an unknown id are both refused, and neither leaves a live
  // popup.
  EXPECT_FALSE(manager().show_common_confirm_popup("Do", "Sure?", nullptr));
  EXPECT_FALSE(manager().show(static_cast<popup_enums>(17)));
  EXPECT_FALSE(is_open());

  say("on top", {{answer::BTN_CONFIRM, note("message")}});
  manager().show_common_confirm_popup("Do", "Sure?", note("done"));
  host.wait(1);
  // The confirm box was shown later but lies underneath, so this tap lands on the message box and
  // "done" is not noted.
  tap_text("Do");
  host.wait(1);
  // Answers the message box, and the confirm box is what stays open.
  host.tap(BESIDE);
  EXPECT_TRUE(is_open());
  host.tap(CLOSE_BUTTON);
  EXPECT_FALSE(is_open());
  EXPECT_THAT(notes, ElementsAre("message"));
}

TEST_F(Boxes, AHundredOpeningsLeaveNothingBehindAtWhateverMomentTheyEnd) {
  // The first opening may leave things that are kept for reuse, so the census is taken after one
  // full cycle.
  say("warm up");
  host.tap(BESIDE);
  host.wait(1);
  const census before = take_census();

  for (int round = 0; round < 100; ++round) {
    manager().show_common_popup("Title", "Message", {{answer::BTN_CONFIRM}});
    // Two rounds share each moment, from 0 to 49 frames: the even one removes the box, the odd one
    // hides it if it is showing by then.
    host.frames(round / 2);
    if (round % 2 == 0 || !manager().is_show(popup_enums::POPUP_COMMON)) {
      manager().remove_item(popup_enums::POPUP_COMMON);
    } else {
      manager().hide(popup_enums::POPUP_COMMON);
    }
    ASSERT_FALSE(is_open()) << round;
    ASSERT_EQ(take_census(), before) << round;
    ASSERT_TRUE(layer_manager::getInstance().touchable()) << round;
  }
}

TEST_F(Boxes, WithoutPicturesAPopupIsForgottenButTheMessageBoxStillOpens) {
  lose_the_pictures();
  manager().show_common_confirm_popup("Do", "Sure?", note("done"));
  // The confirm box could not load its pictures. It must leave neither a live id nor a block on
  // touches.
  EXPECT_FALSE(is_open());
  EXPECT_TRUE(layer_manager::getInstance().touchable());

  say("Could not load", {{answer::BTN_CONFIRM, note("read")}});
  tap_text("Confirm");
  EXPECT_FALSE(is_open());
  EXPECT_THAT(notes, ElementsAre("read"));
}

TEST_F(Boxes, AClassicPopupBlocksTheOtherListUntilAClickBesideItHasFadedItOut) {
  struct classic : ui::popup::popup {
    classic() : popup(true, true) { set_mc_rect(std::make_shared<image>(plain(200, 200)), false); }
  };
  const auto window = std::make_shared<classic>();
  classic_layer_manager::getInstance().add_obj(layer_enum::LAYER_POPUP, window);
  window->show();
  host.tap(ON_PANEL);
  host.wait(1);
  EXPECT_TRUE(window->is_blocking());
  // The classic popup sits in one layer manager and blocks touches in the other as well.
  EXPECT_FALSE(layer_manager::getInstance().touchable());

  host.tap(BESIDE);
  // False because the tap already started the fade.
  EXPECT_FALSE(window->hide());
  host.wait(1);
  host.tap(BESIDE);
  // One "game" from three taps: the first two were held back by the popup.
  EXPECT_THAT(notes, ElementsAre("game"));
}

TEST_F(Boxes, TheQueueLetsACompletedChallengeWait) {
  using entry = popup::popup_queue_data;
  auto& queue = popup::popup_queue::getInstance();
  queue.push(entry::TYPE_DRESS_COMPLETE_CHALLENGE);
  queue.push(entry::TYPE_COMMON_POPUP);
  // The later entry comes out first, because the completed challenge gives way to other popups.
  EXPECT_EQ(queue.pop()->type, entry::TYPE_COMMON_POPUP);
  EXPECT_EQ(queue.pop()->type, entry::TYPE_DRESS_COMPLETE_CHALLENGE);
  EXPECT_FALSE(queue.pop());
}

}  // namespace
}  // namespace qm::test
