/*
 * Starts the whole game again and again on one set of saves and follows it from screen to screen
 * up to the prologue, screen 5, or the field, screen 1. Between starts the tests damage the
 * package, the unpacked files or the stored records, and then check which message appears and
 * whether the saved game survives. Its mark is a count of 77 gems, set by begin_a_game and looked
 * for after the next start.
 */
#include "game/common_lib/save_data/local_obj.hpp"
#include "game/conf.hpp"
#include "game/launch.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/save_to_file/save_to_file.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "game/update/data_update.hpp"
#include "host/posix/disk.hpp"
#include "scenario.hpp"

namespace qm::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StartUp : public scenario {
 protected:
  /// The screens that come up until the prologue or the field does.
  std::vector<int> screens_passed() {
    // The list begins with the screen showing now and grows only when the screen changes, so a
    // long stay counts once. If neither end is reached the expectation fails, but the list is
    // still returned for comparison.
    std::vector<int> passed{drive::current_screen()};
    EXPECT_TRUE(host.wait_until([&] {
      if (drive::current_screen() != passed.back()) passed.push_back(drive::current_screen());
      return passed.back() == 5 || passed.back() == 1;
    }));
    return passed;
  }

  /// Leaves a saved game with 77 gems, and shows its field.
  void begin_a_game() {
    play("until screen 5\nwait 1");
    // Set after the prologue has come up and before the restart, so finding 77 later proves that
    // it went through the saves.
    logic::user::user_data::getInstance().set_ruby(77);
    come_back();
  }

  void come_back() { play("restart\nuntil screen 1\nwait 2"); }

  void expect_message(const std::string& part) {
    play("until popup 0\nwait 1");
    std::vector<std::string> texts;
    for (const visible_text& each : visible_texts()) texts.push_back(each.field->text());
    EXPECT_THAT(texts, Contains(HasSubstr(part)));
    play("tap-text Confirm\nwait 1");
    // Confirm must really close the message. Where two are expected in turn, the second may
    // therefore come up only after this check.
    EXPECT_THAT(drive::open_popups(), Not(Contains(0)));
  }

  /// The next start uses a copy of the package, for the test to damage.
  fs::path use_own_package() {
    const fs::path own = folder / "own_package";
    fs::copy(default_package(), own, fs::copy_options::recursive);
    return host.options.package = own;
  }
};

TEST_F(StartUp, TheArchiveIsUnpackedOnTheFirstStartOnly) {
  EXPECT_EQ(screens_passed(), (std::vector{8, 4, 3, 2, 5}));
  const fs::path unpacked = enums::cached_image("full_img/ending/ending.jpg");
  // Removed as a probe: if the second start unpacked the archive again, the picture would be back.
  EXPECT_TRUE(fs::remove(unpacked));

  play("wait 1\nrestart");
  EXPECT_EQ(screens_passed(), (std::vector{8, 4, 3, 2, 1}));
  EXPECT_FALSE(fs::exists(unpacked));
}

TEST_F(StartUp, TheBackKeyAndTheBackgroundDuringTheUnpackingRaiseNoAlarm) {
  // The first start has no saved game and leads to the prologue; after it the restart finds one
  // and leads to the field.
  const std::pair<const char*, const char*> starts[] = {{"wait 0", "until screen 5"}, {"restart", "until screen 1"}};
  for (const auto& [start, arrival] : starts) {
    SCOPED_TRACE(start);
    play(std::string(start) + "\nuntil screen 2\nwait 0.5\nback\nuntil popup 15\nwait 1");
    EXPECT_THAT(drive::open_popups(), ElementsAre(15));
    EXPECT_TRUE(find_text("MORE GAMES"));
    EXPECT_FALSE(find_text("VIEW")) << "the in-game pictures are not unpacked yet";
    play("tap-text No\naway 5\nwait 1");
    EXPECT_THAT(drive::open_popups(), IsEmpty());
    play(arrival);
    // The version file shows that the unpacking was finished in spite of the back key and five
    // seconds in the background.
    EXPECT_TRUE(fs::exists(conf::cdnurl() + data_update::VERSION_FILENAME));
  }
}

TEST_F(StartUp, EveryBuildModeReachesTheField) {
  begin_a_game();
  for (const launch_mode& mode : launch_modes()) {
    SCOPED_TRACE(mode.name);
    // A second driver on the same host starts the game anew in this mode, on the saves that
    // begin_a_game left.
    drive::driver other(host, mode.name, printed);
    // The first screen depends on the mode: 4 on the web, 2 in a debug mode that is not mobile,
    // and 8 otherwise.
    EXPECT_EQ(drive::current_screen(), conf::is_web() ? 4 : conf::is_debug() && !conf::is_mobile() ? 2 : 8);
    if (conf::is_web()) {
      // On the web the game stays on screen 3, even for 30 seconds, until it is tapped.
      other.play("until screen 3\nwait 30");
      EXPECT_EQ(drive::current_screen(), 3);
      host.tap(host.to_pixels({enums::WIDTH() / 2 + 20, enums::HEIGHT() - 60}));
    }
    other.play("until screen 1\nwait 2");
    EXPECT_EQ(state()["ruby"], 77);
    EXPECT_THAT(drive::open_popups(), Not(Contains(0)));
  }
}

TEST_F(StartUp, TheBackgroundIsSilentAndTheBackKeyLeadsOut) {
  begin_a_game();
  // Counts the channels whose sound has a times of 0, which is how music is told from other sounds
  // here.
  const auto music_plays = [&] { return std::ranges::count(host.audio().channels(), 0, &silent_audio::sound::times); };
  EXPECT_TRUE(music_plays() && host.keeps_awake());
  host.deactivate();
  host.wait(3);
  EXPECT_FALSE(music_plays() || host.keeps_awake());
  host.activate();
  EXPECT_TRUE(music_plays() && host.keeps_awake());

  play("back\nuntil popup 15\nwait 1\ntap-text Yes\nwait 1");
  EXPECT_TRUE(host.has_quit());
}

TEST_F(StartUp, ATruncatedArchiveIsNamedAndSparesTheSaves) {
  begin_a_game();
  const fs::path archive = use_own_package() / "resource.zip";
  const bytes whole = read_file(archive).value();
  // Half of the archive is kept, so the file exists and begins correctly but its end is missing.
  folder.write(archive, whole.substr(0, whole.size() / 2));
  play("restart");
  expect_message("resource.zip");
  // A minute later the game must still be on screen 2 and answer the back key, without going on to
  // a new game over the saves.
  play("wait 60\nback\nuntil popup 15");
  EXPECT_EQ(drive::current_screen(), 2);
  host.exit();

  folder.write(archive, whole);
  come_back();
  EXPECT_EQ(state()["ruby"], 77);
}

TEST_F(StartUp, AMissingTableIsNamedAndUnpackedAgainAtTheNextStart) {
  begin_a_game();
  fs::remove(conf::cdnurl() + "data/item5_e.json");
  play("restart");
  expect_message("data/item5_e.json");
  host.exit();
  come_back();
  EXPECT_EQ(state()["ruby"], 77);
}

TEST_F(StartUp, MissingPicturesDoNotStopTheChainOfScreens) {
  const fs::path images = use_own_package() / "images";
  // Two files from different screens are missing. Each is reported in its turn, and the game still
  // reaches the prologue.
  for (const char* missing : {"full_img/ci/ci.png", "login/login.xml"}) fs::remove(images / missing);
  play("restart");
  expect_message("ci.png");
  expect_message("login.xml");
  play("until screen 5\nwait 1");

  fs::remove(enums::cached_image("full_img/ending/ending.jpg"));
  play("screen 6");
  expect_message("ending.jpg");
  play("tap 400 300\nuntil screen 1");
}

TEST_F(StartUp, AGarbledRecordIsKeptAndTheRestOfTheGameLoads) {
  begin_a_game();
  // Only the stage record is spoiled. The gems must load as before, the stage falls back to 1, and
  // the unreadable text is kept under another key.
  local_obj::save("stage_data", "e", "garbled");
  come_back();
  host.away(5);
  EXPECT_EQ(state()["ruby"], 77);
  EXPECT_EQ(state()["stage"], 1);
  EXPECT_EQ(local_obj::load("stage_data", "unreadable1"), "garbled");
}

TEST_F(StartUp, AStoreThatRefusesWritesIsToldOfOnce) {
  begin_a_game();
  host.refuse_writes();
  // This change cannot be stored, so after the restart the count is 77 again and not 1. Going to
  // the background afterwards must not raise the message a second time.
  logic::user::user_data::getInstance().set_ruby(1);
  expect_message("cannot be saved");
  play("away 5\nwait 1");
  EXPECT_THAT(drive::open_popups(), Not(Contains(0)));

  host.refuse_writes(false);
  come_back();
  EXPECT_EQ(state()["ruby"], 77);
}

TEST_F(StartUp, AnExportBringsTheGameBackAndNoOtherFileChangesIt) {
  begin_a_game();
  const auto load_file = [&](const fs::path& file) {
    host.answer_next_dialog(file);
    save_to_file::getInstance().load();
    host.wait(1);
  };
  host.answer_next_dialog(folder / "qm_save.dat");
  save_to_file::getInstance().save();
  host.wait(1);
  // Gems and stage are moved away from what was exported, so that a load which did nothing would
  // be noticed.
  logic::user::user_data::getInstance().set_ruby(5);
  logic::stage_data::stage_data_manager::getInstance().clear_stage();

  const bytes exported = read_file(folder / "qm_save.dat").value();
  // Three kinds of wrong file: plain text, the first 64 bytes of a real export, and content that
  // is properly encrypted but holds no game.
  for (const bytes& foreign : {bytes("a shopping list"), exported.substr(0, 64), util_crypt::encrypt(R"({"x":1})")}) {
    load_file(folder.write("foreign", foreign));
    expect_message("Data Error");
    EXPECT_EQ(state()["ruby"], 5);
  }

  load_file(folder / "qm_save.dat");
  come_back();
  EXPECT_EQ(state()["ruby"], 77);
  EXPECT_EQ(state()["stage"], 1);
}

TEST_F(StartUp, ASaveThatTheDiskFailsToGiveIsReportedAndNoNewGameBegins) {
  // More than SQLite keeps in memory, so that it has to go back to the file.
  ASSERT_TRUE(local_obj::save("user_data", "e", std::string(4'000'000, 'x')));
  play("restart");
  // The file is emptied after the restart has been asked for but before the record is needed. A
  // failed read must not pass for an empty save, so the game has to stay on screen 2.
  fs::resize_file(host.options.data_dir / "saves.sqlite", 0);
  expect_message("could not be read");
  host.wait(10);
  EXPECT_EQ(drive::current_screen(), 2);
}

TEST_F(StartUp, TheMonsterTestScreenPlaysADeathAndBringsTheMonsterBack) {
  begin_a_game();
  play("screen 7\nwait 2");
  const int with_monster = take_census().display_objects;
  play("tap-text Hit1\ntap-text Dead\nwait 3");
  EXPECT_EQ(host.audio().times_played("hit_normal.mp3"), 1);
  EXPECT_LT(take_census().display_objects, with_monster);
  play("tap-text appear\nwait 2");
  // The exact count from before the death shows that the monster came back whole and that nothing
  // of the old one was left on the stage.
  EXPECT_EQ(take_census().display_objects, with_monster);
}

}  // namespace
}  // namespace qm::test
