/*
 * Runs the desktop host and its ports against real programs: a virtual display driven by xdotool,
 * shell scripts standing in for file choosers, and sounds made by sox and lame. Answers arrive
 * from other processes or a worker thread, so the tests keep polling until they come, with a limit
 * on the wait. Scripts and sound files live in the fixture's temporary folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/display/button.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/ports/ports.hpp"
#include "host/desktop/child_process.hpp"
#include "host/desktop/desktop_host.hpp"
#include "host/desktop/mixer_audio.hpp"
#include "host/posix/disk.hpp"
#include "support/environment.hpp"
#include "support/host_fixture.hpp"
#include "support/virtual_display.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives up after about ten seconds. The predicate runs on the calling thread, so callers also use
// it to pump the queue whose result they await.
bool eventually(const std::function<bool()>& is_done) {
  for (int tries = 0; tries < 2000; ++tries, std::this_thread::sleep_for(5ms)) {
    if (is_done()) return true;
  }
  return false;
}

TEST(Desktop, TakesRealInputThroughAResizedWindowAndExitsOnASignal) {
  const test::virtual_display display;
  const temp_folder data;
  desktop_host host({.width = 400, .height = 200, .package = data.path(), .data_dir = data.path()}, false);

  const auto target =
      display_tree::getInstance().root().add<button>(texture::from_bitmap(test::solid_bitmap(40, 40), 1));
  target->set_position(300, 20);

  // Each step is taken once the one before it has been heard. The window grows to twice the scale, between two bars.
  const std::string on_window = "xdotool search --name Questmarch ";
  // At 800 x 600 the 400 x 200 screen doubles to 800 x 400, with bars of 100 above and below. The
  // button's centre (320, 40) thus lies at (640, 180) in the window.
  const std::vector<std::pair<std::string, std::string>> steps{
      {on_window + "windowsize --sync 800 600 sleep 0.3 mousemove --window %1 640 180 click 1", "click"},
      {on_window + "windowfocus --sync && xdotool key Escape", "back"},
      {on_window + "windowunmap", "deactivate"},
      {on_window + "windowmap", "activate"},
      {"kill -TERM " + std::to_string(getpid()), "exiting"}};
  std::vector<std::string> heard;
  std::vector<std::unique_ptr<child_process>> actions;
  // The number of events heard is the index of the next step, so an event out of turn also shifts
  // the steps that follow. After the last event there is nothing left to start.
  const auto act = [&] {
    if (heard.size() < steps.size()) actions.push_back(child_process::start({"sh", "-c", steps[heard.size()].first}));
  };
  const auto hear = [&](const char* what) { return [&, what] { heard.push_back(what), act(); }; };

  runtime& engine = runtime::current();
  // The first step waits for the loop to run. The 30 s timer ends the run if an expected event
  // never comes, and the list of events then shows how far it got.
  const connections listening{target->on_click(hear("click")),
                              engine.on(EVENT_BACK_KEY, hear("back")),
                              engine.on(EVENT_DEACTIVATE, hear("deactivate")),
                              engine.on(EVENT_ACTIVATE, hear("activate")),
                              engine.on(EVENT_EXITING, hear("exiting")),
                              delay(0, act),
                              delay(30'000, [] { host_ports().system.quit(); })};
  host.run();
  EXPECT_THAT(heard, testing::ElementsAre("click", "back", "deactivate", "activate", "exiting"));
}

class DesktopPorts : public test::host_fixture {
 protected:
  void install(const std::string& program, const std::string& script) {
    fs::permissions(folder.write("bin/" + program, "#!/bin/sh\n" + script), fs::perms::owner_all);
  }

  dialog_answer save(desktop_dialogs& dialogs) {
    // With nothing else on the path, the choosers found are the ones a test has installed,
    // whatever the machine has.
    const test::environment_variable path("PATH", folder / "bin");
    dialog_answer answer;
    // The name holds a space and a shell substitution, which must reach the chooser and the disk
    // as plain text.
    const connection saving = dialogs.save_file("qm $(x).dat", "saved", [&](auto given) { answer = given; });
    EXPECT_TRUE(eventually([&] { return dialogs.poll(), host.frames(), !saving.active(); }));
    return answer;
  }
};

TEST_F(DesktopPorts, ASaveGoesWhereTheChooserSaysOrElseToTheDocuments) {
  desktop_dialogs dialogs(folder / "documents");
  const std::string suggested = folder / "documents/qm $(x).dat";
  EXPECT_EQ(save(dialogs).fallback_path, suggested);
  EXPECT_EQ(read_file(suggested), "saved");

  // The script's second argument is the suggested path, and what it prints is taken as the choice.
  install("kdialog", "echo \"$2.chosen\"");
  const dialog_answer chosen = save(dialogs);
  EXPECT_EQ(chosen.result, dialog_result::done);
  EXPECT_EQ(chosen.fallback_path, "");
  EXPECT_EQ(read_file(suggested + ".chosen"), "saved");

  // Both choosers are installed from here on, and zenity is asked first. Its exit code 1 means
  // that the user declined, while death by a signal is a failure.
  install("zenity", "exit 1");
  EXPECT_EQ(save(dialogs).result, dialog_result::cancelled);
  install("zenity", "kill -KILL $$");
  EXPECT_EQ(save(dialogs).result, dialog_result::failed);
}

TEST_F(DesktopPorts, AFinishedSoundLeavesAloneTheNextOnItsChannel) {
  const std::string make =
      "sox -V1 -n -r 44100 -b 16 -t wav - synth 0.1 sine 440 | lame --quiet - " + (folder / "a.mp3").string();
  ASSERT_EQ(std::system(make.c_str()), 0);
  folder.write("broken.mp3", "no sound at all");

  const test::environment_variable driver("SDL_AUDIODRIVER", "dummy");
  worker jobs;
  const posix_files files(folder.path(), {}, false, jobs);
  const auto audio = open_mixer_audio(files, jobs);
  ASSERT_TRUE(audio);
  // Returns null when the file is missing or cannot be decoded. The result is handed over in
  // jobs.poll, on this thread.
  const auto load = [&](const char* url) {
    std::shared_ptr<audio_clip> clip;
    const connection loading = audio->load(url, [&](auto loaded) { clip = loaded; });
    EXPECT_TRUE(eventually([&] { return jobs.poll(), !jobs.busy(); }));
    return clip;
  };
  EXPECT_FALSE(load("broken.mp3"));
  EXPECT_FALSE(load("missing.mp3"));
  const auto clip = load("a.mp3");
  ASSERT_TRUE(clip);

  auto once = clip->play(1, 1);
  ASSERT_TRUE(eventually([&] { return !once->is_playing(); }));
  // With nothing playing, this lets the device go, and the next play has to open it again. The
  // second rest comes during a sound and must not stop it.
  audio->rest();
  const auto endless = clip->play(1, 0);
  ASSERT_TRUE(endless) << "the device is taken again";
  audio->rest();
  EXPECT_FALSE(once->is_playing());
  // Dropping the finished handle must not halt a newer sound on the same channel. The 300 ms wait
  // is three times the clip's length, so a sound still playing has repeated.
  once.reset();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(endless->is_playing());
}

}  // namespace
}  // namespace qm
