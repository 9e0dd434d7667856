/*
 * Feeds zip archives to data_update, some made by the zip tool and some built by hand, and checks
 * the progress events, the unpacked cache and the error messages. run listens to game_manager,
 * starts one update and waits long enough for its retries, returning the events as a single
 * string. The version file in the cache steers it all: a current one skips the unpacking, and it
 * is written when an update succeeds. Tests therefore depend on what earlier runs left in the
 * cache.
 */
#include "engine/runtime/byte_stream.hpp"
#include "game/conf.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/update/data_update.hpp"
#include "host/posix/disk.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lays out a local file header by hand. The 14 zero bytes cover the fields between signature and
// sizes, with method 0 meaning uncompressed. Both sizes are the same, and the 32-bit name length
// also fills the extra-field length with 0. No central directory follows.
bytes stored_entry(const std::string& name, const bytes& content) {
  bytes entry = "PK\x03\x04" + bytes(14, '\0');
  append_u32(entry, content.size());
  append_u32(entry, content.size());
  append_u32(entry, name.size());
  return entry + name + content;
}

struct Update : shell_fixture {
  /// The events of one update, which is given time for all its retries.
  std::string run(const std::function<void(data_update&)>& start = &data_update::update) {
    std::string events;
    auto& game = logic::game::game_manager::getInstance();
    // Connected before the update starts, so that its first level event is caught.
    const connections listening = {
        game.on(game_enum::EVENT_SET_LOADING_LEVEL, [&](int level) { events += "L" + std::to_string(level) + ' '; }),
        game.on(game_enum::EVENT_SET_LOADING_PERCENT, [&](int percent) { events += std::to_string(percent) + ' '; }),
        game.on(game_enum::EVENT_COMPLETE_UPDATE_DATA, [&] { events += "done"; })};
    data_update updater;
    start(updater);
    host.wait(10);
    return events;
  }

  static std::optional<bytes> cached(const std::string& path) { return read_file(conf::cdnurl() + path); }

  bytes info_zip_archive() const {
    // Between them the three files cover compressed data, a deep path with a non-ASCII name and an
    // empty file.
    folder.write("tree/data/table.json", bytes(5000, 'x'));
    folder.write("tree/images/deep/er/ä.png", "stored");
    folder.write("tree/empty", "");
    // zip runs inside the tree, so the entry names are relative to it.
    EXPECT_EQ(std::system(("cd " + (folder / "tree").string() + " && zip -qr ../made.zip .").c_str()), 0);
    return read_file(folder / "made.zip").value();
  }
};

TEST_F(Update, UnpacksAnInfoZipArchiveOnTheFirstRunOnly) {
  write_package("resource.zip", info_zip_archive());
  // Progress counts the three files and not the folders: 1/3, 2/3 and 3/3 give 33, 67 and 100.
  EXPECT_EQ(run(), "L1 L2 33 67 100 done");
  EXPECT_EQ(cached("data/table.json"), bytes(5000, 'x'));
  EXPECT_EQ(cached("images/deep/er/ä.png"), "stored");
  EXPECT_EQ(cached("empty"), "");
  EXPECT_EQ(run(), "done");

  // An older number, JSON of the wrong shape and broken JSON are all treated as out of date.
  for (const char* stale : {R"({"version":49})", "[50]", "{"}) {
    write_cache(data_update::VERSION_FILENAME, stale);
    EXPECT_EQ(run(), "L1 L2 33 67 100 done") << stale;
    EXPECT_EQ(cached(data_update::VERSION_FILENAME), R"({"version":50})");
  }
}

TEST_F(Update, ADamagedArchiveIsReportedAndNeverCompletes) {
  const bytes whole = info_zip_archive();
  bytes understated = whole;
  // The name begins 30 bytes into the local header and the uncompressed size 22, hence 8 back. The
  // low two bytes of 5000 become 16, so the data inflates to more than its header declares.
  understated.replace(whole.find("data/table.json") - 8, 2, "\x10\x00", 2);
  // A sound entry, put in front of the cut ones so that the damage is met after a successful file.
  const bytes entry = stored_entry("a", "content");
  const std::pair<const char*, bytes> cases[] = {
      {"cut in the data", whole.substr(0, whole.find("stored") + 2)},
      {"cut in a header", entry + entry.substr(0, 20)},
      {"cut in a signature", entry + "PK"},
      {"inflates past its size", understated},
      {"climbs out", stored_entry("data/../../escaped", "x")},
      {"absolute", stored_entry((folder / "escaped").string(), "x")},
      {"a file where a folder is", stored_entry("clash", "x") + stored_entry("clash/inner", "x")}};

  for (const auto& [fault, archive] : cases) {
    SCOPED_TRACE(fault);
    messages.clear();
    write_package("resource.zip", archive);
    EXPECT_THAT(run(), Not(HasSubstr("done")));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("resource.zip")));
    // No version is recorded, so the next case starts with a full unpacking again.
    EXPECT_EQ(cached(data_update::VERSION_FILENAME), std::nullopt);
  }
  // Searches the whole test folder, since a path that climbs out could land outside the cache.
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path()))
    EXPECT_NE(file.path().filename(), "escaped");
}

TEST_F(Update, AMissingArchiveIsTriedFourTimes) {
  // Each attempt announces level 1 and none reaches level 2. The player is told once, after the
  // last attempt.
  EXPECT_EQ(run(), "L1 L1 L1 L1 ");
  EXPECT_THAT(messages, ElementsAre(HasSubstr("resource.zip")));
}

TEST_F(Update, AServersPartsAreTakenInTurnUntilOneIsMissing) {
  write_cache(data_update::VERSION_FILENAME, R"({"version":50})");
  write_package("part/51.zip", stored_entry("file", "51"));
  write_package("part/52.zip", stored_entry("file", "52"));
  write_package("all/whole.zip", stored_entry("file", "whole"));

  // From version 50 both parts are needed, and "52" shows that they were applied in order without
  // the whole archive.
  run([](data_update& updater) { updater.update_from_server(52, "whole"); });
  EXPECT_EQ(cached("file"), "52");
  // There is no part 53, so the whole archive is taken instead and the version still becomes 53.
  run([](data_update& updater) { updater.update_from_server(53, "whole"); });
  EXPECT_EQ(cached("file"), "whole");
  EXPECT_EQ(cached(data_update::VERSION_FILENAME), R"({"version":53})");
}

}  // namespace
}  // namespace qm::test
