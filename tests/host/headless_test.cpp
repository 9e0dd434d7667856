/*
 * Checks the headless host's clocks, files, cache and dialogs, which move when a test asks for
 * frames. A request is answered during a later frame, and dropping or cancelling its connection
 * first means that no answer comes. Restarting the host starts the engine afresh over the same
 * folder, so what lies on disk carries over.
 */
#include "engine/ports/ports.hpp"
#include "engine/runtime/timers.hpp"
#include "host/posix/disk.hpp"
#include "support/host_fixture.hpp"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Headless : public test::host_fixture {
 protected:
  std::optional<bytes> load(const std::string& url) {
    std::optional<bytes> loaded;
    const connection loading = host_ports().files.load(url, [&](auto file) { loaded = std::move(file); });
    // Still active here because the load must not answer within the call itself.
    EXPECT_TRUE(loading.active());
    host.frames();
    EXPECT_FALSE(loading.active());
    return loaded;
  }
};

TEST_F(Headless, TimersRunAtTheirOwnMomentsAndBothClocksMoveTogether) {
  const double start = wall_ms();
  std::vector<double> moments;
  const connection ticking = every(7, [&] { moments.push_back(now_ms()); });
  host.frames(2);
  // Two frames at 60 a second reach 33.3 ms. Each run sees its own due time instead of the frame's
  // end, and the fifth, at 35, is not yet due.
  EXPECT_THAT(moments, ElementsAre(7, 14, 21, 28));

  host.frames(58);
  EXPECT_EQ(now_ms(), 1000);
  host.away(3600);
  EXPECT_NEAR(now_ms(), 3'601'000, 50);
  EXPECT_EQ(wall_ms() - start, now_ms());

  const double before_restart = wall_ms();
  host.restart();
  EXPECT_EQ(now_ms(), 0);
  EXPECT_EQ(wall_ms(), before_restart);
}

TEST_F(Headless, QuittingSendsOneExitingEventAndStopsTime) {
  int exits = 0;
  const connections listening{runtime::current().on(EVENT_EXITING, [&] { ++exits; }),
                              delay(105, [] { host_ports().system.quit(); })};
  EXPECT_FALSE(host.wait_until([] { return false; }));
  // The quit falls between the frames at 100 and 116.7 ms, and the clock stays at the timer's own
  // moment.
  EXPECT_EQ(now_ms(), 105);
  host.exit();
  EXPECT_EQ(exits, 1);
}

TEST_F(Headless, ALoadAnswersLaterUnlessItIsDropped) {
  write_package("a.txt", "package");
  write_cache("data/a.txt", "cache");
  EXPECT_EQ(load("a.txt"), "package");
  EXPECT_EQ(load(device().cache_url + "/data/a.txt"), "cache");
  EXPECT_EQ(load("missing.txt"), std::nullopt);
  EXPECT_EQ(load("embedded"), std::nullopt);

  // Declared first because the last handler captures it. That handler runs before the answer, so
  // cancelling there must keep the first one from being called.
  connection loading;
  loading = host_ports().files.load(
      "a.txt", [](auto) { FAIL(); }, [&](auto) { loading.cancel(); });
  host.frames();
  EXPECT_FALSE(loading.active());
}

TEST_F(Headless, ANewArchiveGetsANewCacheAndOnlyOurOldOnesGo) {
  const fs::path foreign = folder.write("data/cache/notes.txt", "not ours");
  write_package("resource.zip", "first");
  host.restart();
  write_cache("kept.txt", "1");
  const fs::path first = device().cache_url;
  // The archive is unchanged, so the restart keeps the cache and the file in it.
  host.restart();
  EXPECT_EQ(load(device().cache_url + "/kept.txt"), "1");

  write_package("resource.zip", "second");
  host.restart();
  EXPECT_NE(device().cache_url, first);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(Headless, NothingIsWrittenOutsideTheCache) {
  // An absolute path, one that climbs out of the cache, and an empty one.
  for (const std::string& path : {(folder / "escaped").string(), std::string("a/../../escaped"), std::string()}) {
    EXPECT_FALSE(host_ports().files.write_cache(path, "x")) << path;
  }

  write_package("plain/data/a.txt", "shipped");
  // The package's plain tree now serves as the cache, so writing is refused and removing leaves
  // the shipped file in place.
  host.options.unpacks_resources = false;
  host.restart();
  EXPECT_FALSE(host_ports().files.write_cache("data/a.txt", "x"));
  host_ports().files.remove_cache("data/a.txt");
  EXPECT_EQ(load(device().cache_url + "/data/a.txt"), "shipped");
}

TEST_F(Headless, AFailedSaveDialogIsNotReportedAsDone) {
  const auto save = [&] {
    dialog_result result{};
    const connection saving =
        host_ports().dialogs.save_file("a.dat", "x", [&](auto answer) { result = answer.result; });
    host.frames();
    return result;
  };
  host.answer_next_dialog(folder / "a.dat");
  EXPECT_EQ(save(), dialog_result::done);
  EXPECT_EQ(read_file(folder / "a.dat"), "x");
  // The prepared answer served for one dialog, so this one counts as cancelled.
  EXPECT_EQ(save(), dialog_result::cancelled);
  // By now a.dat is a file, so nothing can be created below it.
  host.answer_next_dialog(folder / "a.dat/below");
  EXPECT_EQ(save(), dialog_result::failed);
}

}  // namespace
}  // namespace qm
