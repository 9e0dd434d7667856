/*
 * Runs the built programs as child processes in a temporary folder and checks their exit status,
 * output and error text. A test first prepares what is to go wrong, such as a data folder already
 * in use, missing write permission or a faulty script line. Then run starts the program through
 * the shell and returns what it left behind. Complaints about starting the game must fit on one
 * line.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <future>

#include "host/posix/disk.hpp"
#include "host/posix/storage.hpp"
#include "host/posix/temp_folder.hpp"
#include "support/virtual_display.hpp"

namespace qm {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  struct outcome {
    int status;
    std::string output;
    std::string errors;
  };

  /// Runs one of our Programs in the folder, with no display unless the test has made one.
  outcome run(const std::string& command, const std::string& input = {}, bool on_display = false) const {
    folder.write("input", input);
    // The program is looked for beside the test's own binary. Without a display wanted, the
    // variables that name one are removed, and the runtime folder is the temporary one, where no
    // session's Wayland socket lies. A program that hangs is ended after 60 seconds, and timeout
    // then reports status 124.
    const std::string line =
        fmt::format("cd '{}' && env {} XDG_RUNTIME_DIR=$PWD timeout 60 '{}'/{} <input >output 2>errors",
                    folder.path().string(), on_display ? "" : "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                    std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), command);
    const int status = std::system(line.c_str());
    // The shell creates both files before the program starts, so they can be read even when
    // nothing was written to them.
    return {WEXITSTATUS(status), *read_file(folder / "output"), *read_file(folder / "errors")};
  }

  temp_folder folder;
};

TEST_F(Programs, WhatKeepsTheGameFromStartingIsToldInOneLine) {
  // Held open for the whole test, so that the case on the folder "busy" meets a data folder in
  // use.
  const sqlite_storage first_copy(folder / "busy", sqlite_storage::survives::crash);
  // "input/below" cannot be made into a folder because run writes "input" as a plain file.
  const std::pair<const char*, const char*> cases[] = {
      {"questmarch --data-dir data", "cannot open a display"},
      {"questmarch --data-dir data --package nowhere", "no game package in nowhere"},
      {"questmarch --data-dir input/below", "cannot write to the data folder"},
      {"questmarch --data-dir busy", "another copy"},
      {"questmarch --frobnicate", "--frobnicate"},
      {"questmarch --size 1280", "--size"},
      {"questmarch --size 0x0", "--size"},
      {"questmarch --mode fast", "--mode"},
      {"questmarch --device toaster", "--device"},
      {"drive missing.txt", "cannot read missing.txt"},
  };
  for (const auto& [command, complaint] : cases) {
    const outcome result = run(command);
    EXPECT_THAT(result.status, testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(result.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
  }
}

TEST_F(Programs, ASecondCopyOnTheSameDataFolderSaysSoInAMessageBoxToo) {
  const test::virtual_display display;
  const sqlite_storage first_copy(folder / "busy", sqlite_storage::survives::crash);
  // Closes the box as a player would, once it is there.
  auto closing = std::async(std::launch::async, [] {
    // Looks for the window up to a hundred times, 0.1 seconds apart, and exits with 1 if it never
    // comes. Once found, exec puts xdotool in the shell's place, so the status is that of the key
    // press. It has to run beside the program, because run blocks until the box is closed.
    return std::system(
               "for try in $(seq 100); do box=$(xwininfo -root -tree | awk '/\"Questmarch\"/ { print $1 }'); "
               "[ -n \"$box\" ] && exec xdotool key --window $box Return 2>/dev/null; sleep 0.1; done; exit 1") == 0;
  });
  const outcome result = run("questmarch --data-dir busy", {}, true);
  EXPECT_TRUE(closing.get()) << "no message box came up:\n" << result.errors;
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, HasSubstr("another copy"));
  EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

TEST_F(Programs, AReadOnlyDataFolderIsToldOfAndLeftAsItIs) {
  namespace fs = std::filesystem;
  // Root may write anywhere, so the program is started from a thread that has given up such rights for good.
  const auto run_without_rights = [this] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    const __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    // Empty capability sets alone would not do, as root gains them anew when a program is
    // executed; PR_SET_NO_NEW_PRIVS prevents that. Each call returns 0 on success, so the combined
    // value is 0 only if both worked.
    EXPECT_EQ(syscall(SYS_capset, &header, none) | prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    return run("questmarch --data-dir data");
  };
  // The storage is a temporary that is gone at the end of the statement, so its files exist but
  // are no longer held open when the program starts.
  sqlite_storage(folder / "data", sqlite_storage::survives::crash).write("user_data", "e", "old");
  const auto saves = read_file(folder / "data/saves.sqlite");

  for (const char* locked : {"data", "data/saves.sqlite", "data/saves.lock"}) {
    fs::permissions(folder / locked, fs::perms::owner_write, fs::perm_options::remove);
    // Each run gets a new thread, since Linux keeps these rights per thread and they cannot be
    // regained. The test's own thread keeps its rights for the later steps.
    const outcome result = std::async(std::launch::async, run_without_rights).get();
    fs::permissions(folder / locked, fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(result.status, 1) << locked;
    EXPECT_THAT(result.errors, testing::ContainsRegex("cannot (write to the data folder|use the saves)")) << locked;
    EXPECT_EQ(read_file(folder / "data/saves.sqlite"), saves) << locked;
  }
  EXPECT_TRUE(sqlite_storage(folder / "data", sqlite_storage::survives::crash).write("user_data", "e", "new"));
}

TEST_F(Programs, DriveStopsAtTheLineThatFails) {
  for (const char* faulty : {"jump", "tap 10", "tap 10 ten", "tap 1 2 3", "wait -1", "wait nan", "screen 77",
                             "tap-text No such text", "shot unrendered.png"}) {
    const outcome result = run("drive --no-render -", fmt::format("# a comment\n\n{}\nstate\n", faulty));
    EXPECT_EQ(result.status, 1) << faulty;
    EXPECT_THAT(result.errors, HasSubstr(fmt::format("line 3: {}", faulty)));
    EXPECT_EQ(result.output, "");
  }
}

}  // namespace
}  // namespace qm
