/*
 * Checks that the SQLite saves survive odd text, failed reads, a killed process and damaged files.
 * A storage holds its folder for as long as it lives, so the tests end one, by scope or as a
 * temporary, before opening the next on the same folder. What was written is then read back
 * through a new storage.
 */
#include "host/posix/storage.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "host/posix/disk.hpp"
#include "host/posix/temp_folder.hpp"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
 protected:
  sqlite_storage open(const std::string& name = {}) const {
    return {folder / name, sqlite_storage::survives::power_cut};
  }

  temp_folder folder;
};

TEST_F(Storage, KeepsAnyTextUnderAnyName) {
  const std::string name = "x'); DROP TABLE property; --";
  // The length is given because the text holds a zero byte, at which a plain literal would end: 3
  // + 1 + 3 bytes.
  const std::string text("금\0화", 7);
  {
    auto saves = open();
    EXPECT_TRUE(saves.write(name, "e", "replaced"));
    EXPECT_TRUE(saves.write(name, "e", text));
    EXPECT_TRUE(saves.write("other", "e", ""));
  }
  auto saves = open();
  EXPECT_EQ(saves.read(name, "e"), text);
  EXPECT_EQ(saves.read("other", "e"), "");
  EXPECT_EQ(saves.read("other", "f"), std::nullopt);
  EXPECT_EQ(saves.set_aside_path(), "");
}

TEST_F(Storage, ARefusedWriteSaysSoAndChangesNothing) {
  auto saves = open();
  ASSERT_TRUE(saves.write("user", "e", "old"));
  saves.set_read_only(true);
  EXPECT_FALSE(saves.write("user", "e", "new"));
  EXPECT_EQ(saves.read("user", "e"), "old");
  saves.set_read_only(false);
  EXPECT_TRUE(saves.write("user", "e", "new"));
}

TEST_F(Storage, AReadThatFailsIsNotTakenForAMissingSave) {
  // More than SQLite keeps in memory, so that it has to go back to the file.
  ASSERT_TRUE(open().write("user", "e", std::string(4'000'000, 'x')));
  auto saves = open();
  // Emptied behind the open storage's back. The read must throw, since an empty result would pass
  // for a player without a save.
  std::filesystem::resize_file(folder / "saves.sqlite", 0);
  EXPECT_THAT([&] { saves.read("user", "e"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the saves")));
}

TEST_F(Storage, KeepsWhatItAcknowledgedWhenKilled) {
  const std::string padding(5000, ' ');
  for (const int writes_before_kill : {1, 40, 700}) {
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      auto saves = open();
      for (int count = 1; saves.write("user", "e", std::to_string(count) + padding); ++count) {
        if (write(acknowledgements[1], &count, sizeof count) < 0) break;
      }
      // Leaves without running the parent's test code in the child. It also makes the signal check
      // below fail if the writer stopped by itself.
      _exit(1);
    }
    // The loop below ends when no writing end is open, so the parent has to close its own copy.
    close(acknowledgements[1]);

    int acknowledged = 0;
    while (read(acknowledgements[0], &acknowledged, sizeof acknowledged) > 0) {
      // Reading goes on after the kill to collect acknowledgements still in the pipe.
      if (acknowledged == writes_before_kill) kill(writer, SIGKILL);
    }
    close(acknowledgements[0]);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto saves = open();
    // The writer may have died between storing a value and acknowledging it, so one count further
    // is also right.
    EXPECT_THAT(saves.read("user", "e"),
                testing::AnyOf(std::to_string(acknowledged) + padding, std::to_string(acknowledged + 1) + padding));
  }
}

TEST_F(Storage, SetsEachDamagedDatabaseAsideUntouched) {
  ASSERT_TRUE(open().write("user", "e", std::string(20'000, 'x')));
  const bytes sound = *read_file(folder / "saves.sqlite");

  std::map<std::string, bytes> set_aside;
  // A file that is no database, one cut short, and one with 64 bytes overwritten past its start.
  for (const bytes& damaged : {bytes(4096, '?'), sound.substr(0, 9000), bytes(sound).replace(4096, 64, 64, '\xFF')}) {
    folder.write("saves.sqlite", damaged);
    auto saves = open();
    set_aside[saves.set_aside_path()] = damaged;
    EXPECT_TRUE(saves.write("user", "e", "afresh"));
  }
  // Three keys mean that no damaged file was set aside over an earlier one.
  EXPECT_EQ(set_aside.size(), 3);
  for (const auto& [path, damaged] : set_aside) EXPECT_TRUE(read_file(path) == damaged) << path;
}

TEST_F(Storage, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  const auto first = open();
  EXPECT_THAT([&] { open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
  folder.write("file", "");
  EXPECT_THAT([&] { open("file/below"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
}

}  // namespace
}  // namespace qm
