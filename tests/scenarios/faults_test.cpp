/*
 * Breaks the game from outside, by SIGKILL at a random moment or by a limit on file size, and then
 * starts it again on the same data directory. The fixture first writes a known save at stage 11
 * with 77 rubies. Each fault is followed by expect_clean_start, which wants every slot readable
 * and none set aside; the tests then compare the restored state with what was saved or shown
 * before.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/ports/ports.hpp"
#include "game/common_lib/save_data/local_obj.hpp"
#include "game/update/util_unzip.hpp"
#include "host/desktop/child_process.hpp"
#include "host/posix/disk.hpp"
#include "scenarios/field_scenario.hpp"
#include "support/environment.hpp"

namespace qm::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* SLOTS[] = {"user_data", "game_data", "stage_data", "levelup_data",
                                 "buff_data", "item_data", "ach_data",   "skill_data"};

/// The company wins by itself, so that the game is saving all the time.
class Faults : public field_scenario {
 protected:
  Faults() : field_scenario({}, "release") {
    drive::write_saved_game(host, {.stage = 11, .levels = {{0, 50}, {1, 50}, {9, 50}}, .gold = 1000, .ruby = 77});
    host.kill();
  }

  /// Starts the game on what the fault has left, with no screen and no time passing once it is restored.
  void expect_clean_start(const std::string& mode) {
    const drive::driver restarted(host, mode, printed);
    auto& hub = logic::game::game_manager::getInstance();
    ASSERT_TRUE(host.wait_until([&] { return hub.did_load_saved_data(); }));
    EXPECT_EQ(host_ports().storage.set_aside_path(), "");
    for (const char* slot : SLOTS) {
      EXPECT_NE(local_obj::load(slot, "e"), "") << slot;
      EXPECT_EQ(local_obj::load(slot, "unreadable1"), "") << slot;
    }
    // A floor and not an equality, since the game may have earned more rubies before the fault.
    EXPECT_GE(user().ruby(), 77);
  }

  void expect_whole_cache() const {
    const auto files = read_zip(read_file(host.options.package / "resource.zip").value());
    for (const zip_info& file : files.value()) {
      // Compared outside the macro's own equality form, so that a mismatch names the file and
      // doesn't print its whole content.
      ASSERT_TRUE(read_file(fs::path(device().cache_url) / file.filename) == file.content) << file.filename;
    }
  }

  fs::path cache() const { return host.options.data_dir / "cache"; }
};

/// The moments differ from run to run; --gtest_repeat tries more of them.
class Killed : public Faults {
 protected:
  /// Starts one of our programs on the same saves, and kills it with SIGKILL once the moment has come.
  void kill_when(const std::string& program, std::vector<std::string> command, const std::function<bool()>& has_come,
                 std::chrono::milliseconds then_within) {
    host.kill();
    command.insert(command.begin(), {fs::read_symlink("/proc/self/exe").replace_filename(program), "--size", "320x180",
                                     "--data-dir", host.options.data_dir});
    // Goes in front of the command built above, so the shell sees the output path as $0 and the
    // program with its arguments as $@. The exec replaces the shell, so the process that gets
    // killed is the program itself.
    command.insert(command.begin(), {"sh", "-c", R"(exec "$@" >"$0")", folder / "output"});
    // A file left by an earlier round would satisfy a condition that reads the output before the
    // new program has written anything.
    fs::remove(folder / "output");
    const auto running = child_process::start(command);
    for (const auto end = std::chrono::steady_clock::now() + 200s; !has_come(); std::this_thread::sleep_for(1ms)) {
      ASSERT_FALSE(running->poll()) << "it ended by itself";
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "the moment never came";
    }
    // With 600ms the division gives 600,000, so the delay is 0 to 599,999 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(random_() % (then_within / 1us)));
    // Looked at again after the delay: a program that has already ended would make the kill, and
    // so the test, meaningless.
    ASSERT_FALSE(running->poll()) << "it ended by itself";
  }

 private:
  std::random_device random_;
  environment_variable no_window_{"SDL_VIDEODRIVER", "offscreen"};
  environment_variable silence_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(Killed, WhileItFirstUnpacksTheGameUnpacksAgain) {
  const auto has_begun = [&] { return fs::exists(cache()); };
  ASSERT_NO_FATAL_FAILURE(kill_when("questmarch", {}, has_begun, 600ms));
  expect_clean_start("release_mobile");
  expect_whole_cache();
}

TEST_F(Killed, InAFightTheGameKeepsWhatItHadSaved) {
  double earned = 0;
  for (int round = 0; round < 2; ++round) {
    // The journal grows with every save.
    const auto is_earning = [&] {
      std::error_code missing;
      // On an error file_size returns the largest value of its type, which would pass the
      // comparison, so a journal that doesn't exist yet must be ruled out by the error code.
      return fs::file_size(host.options.data_dir / "saves.sqlite-wal", missing) > 200'000 && !missing;
    };
    ASSERT_NO_FATAL_FAILURE(kill_when("questmarch", {"--mode", "local"}, is_earning, 1500ms));
    expect_clean_start("release");
    // The exchange stores this round's kills and hands back those of the round before, 0 at first.
    // The second round must therefore restore more than the first one did.
    EXPECT_GT(user().monster_total_kill_count(), std::exchange(earned, user().monster_total_kill_count()));
  }
}

TEST_F(Killed, AmongTapsAndPurchasesItLosesNothingThatItHasShown) {
  std::string script = "until screen 1\n";
  // This comes to 2,000 seconds of play, so that the script is still running when the kill comes.
  for (int turn = 0; turn < 20'000; ++turn) script += "bot 0.1\nstate\n";
  const fs::path script_file = folder.write("script", script);
  const auto has_shown = [&] { return read_file(folder / "output").value_or("").find('\n') != std::string::npos; };

  for (int round = 0; round < 5; ++round) {
    ASSERT_NO_FATAL_FAILURE(kill_when("drive", {"--mode", "release", "--no-render", script_file}, has_shown, 400ms));
    json shown;
    std::istringstream output(read_file(folder / "output").value());
    // A last line without its newline was cut off by the kill. Reading it sets eof, which ends the
    // loop before it is parsed, so `shown` stays at the last complete state.
    for (std::string line; std::getline(output, line) && !output.eof();) shown = json::parse(line);

    expect_clean_start("release");
    const json kept = state();
    EXPECT_GE(kept["stage"], shown["stage"]);
    for (std::size_t index = 0; index < shown["levels"].size(); ++index) {
      EXPECT_GE(kept["levels"].at(index), shown["levels"][index]) << index;
    }
    EXPECT_GE(kept["gold_total"], shown["gold_total"]);
  }
}

/// While it exists, no file of this process can be written beyond that size.
class full_disk {
 public:
  explicit full_disk(rlim_t size) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered. The hard limit stays as it was, or the destructor could not
    // raise the soft one again without privileges.
    const rlimit limited{size, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~full_disk() {
    // The limit goes back first, so that the signal is still ignored for as long as the limit is
    // in force.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // SIGXFSZ ends the process by default; ignored, it lets the write fail with an error that the
  // game can report. As a member initializer this runs before the constructor body sets the limit.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Faults, ADiskThatFillsInPlayIsToldOfAndCostsOnlyWhatCameAfter) {
  // A doubled backslash leaves \n inside the text to look for, while a plain \n ends a script
  // command.
  constexpr char SAY_SO[] = "until text Your progress cannot be saved.\\nCheck the free space on this device.\nwait 20";
  play("restart\nuntil screen 1");
  play("wait 10");
  const json before = state();
  {
    const full_disk disk(0);
    play(SAY_SO);
    // Play has to get past the saved stage, or the comparison after the restart could not tell
    // lost progress from none. The exit stays within the block so that the game also closes on a
    // full disk.
    ASSERT_GT(state()["stage"], before["stage"]);
    host.exit();
  }
  expect_clean_start("release");
  for (const char* kept : {"stage", "levels", "ruby"}) EXPECT_EQ(state()[kept], before[kept]) << kept;

  // Once there is room again, saving goes on with no restart.
  play("restart\nuntil screen 1");
  {
    const full_disk disk(0);
    play(SAY_SO);
  }
  play("wait 20");
  const int stage = drive::current_stage();
  expect_clean_start("release");
  EXPECT_EQ(drive::current_stage(), stage);
}

TEST_F(Faults, ADiskTooFullToStartOrToUnpackIsToldOfAndKeepsTheSave) {
  {
    const full_disk disk(0);
    EXPECT_THAT([&] { game.restart(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot use the saves in")));
  }
  {
    // Enough room for the game to start, which it can't do with 0, but too little to unpack the
    // archive.
    const full_disk disk(100'000);
    drive::driver(host, "release_mobile", printed)
        .play("until text Could not unpack\\nresource.zip\\nIt is damaged, or this device is full.");
  }
  expect_clean_start("release_mobile");
  expect_whole_cache();
  EXPECT_EQ(drive::current_stage(), 11);
}

}  // namespace
}  // namespace qm::test
