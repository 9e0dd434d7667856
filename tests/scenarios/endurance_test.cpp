/*
 * Plays the game for long stretches, once with a bot on a shortened and eased copy of the package,
 * and then with random input in several modes. Both kinds of run end by asking that nothing was
 * missed. A last test shows that the monkey command itself fails when touches stay blocked.
 */
#include <fmt/core.h>

#include "game/common_lib/layer/layer_manager.hpp"
#include "host/posix/disk.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class EasyRoad : public scenario {
 protected:
  /// Just past the first dragon.
  static constexpr int LAST_STAGE = 105;

  EasyRoad() : scenario({}, "release") {
    // The exchange points the host at the copy and yields the shipped path in one step, so that
    // the edits below go to the copy. They must all be made before the restart, which reads the
    // tables.
    const fs::path shipped = std::exchange(host.options.package, folder / "package");
    fs::copy(shipped, host.options.package, fs::copy_options::recursive);
    // Keeps rows 0 to 104, which needs a table of at least 105 rows. Clearing the last one leaves
    // the stage at 106, as the test expects.
    edit("stage_data3", [](json& rows) { rows.erase(rows.begin() + LAST_STAGE, rows.end()); });
    edit("config3", [](json& rows) { rows[0]["w_p_s"] = 3; });
    edit("formula5", [](json& rows) { rows[0]["m_h_o"] = 1.12; });
    game.restart();
  }

  void edit(const std::string& table, void (*change)(json&)) const {
    const std::string path = "plain/data/" + table + ".json";
    json rows = json::parse(read_file(host.options.package / path).value());
    change(rows);
    write_package(path, rows.dump());
  }
};

TEST_F(EasyRoad, TheBotPlaysFromTheFirstStartToTheEndingAndBeyond) {
  play("bot 3600 screen 6");
  const auto& player = logic::user::user_data::getInstance();
  EXPECT_EQ(state()["stage"], LAST_STAGE + 1);
  EXPECT_GE(player.dragon_total_kill_count(), 1);
  EXPECT_GT(state()["levels"].size(), 5);
  // Copied now, because `player` is a live reference whose count the rebirth changes.
  const double keys = player.key();

  play("bot 30 screen 1");
  EXPECT_EQ(player.rebirth_count(), 1);
  EXPECT_GT(player.key(), keys);
  EXPECT_EQ(state()["stage"], 1);
  play("bot 300 stage 6");
  EXPECT_THAT(missed(), IsEmpty());
}

struct monkey_run {
  const char* mode;
  std::uint64_t seed;
  bool is_under_way;
};

class Monkey : public field_scenario, public testing::WithParamInterface<monkey_run> {
 protected:
  Monkey() : field_scenario({.seed = GetParam().seed}, GetParam().mode) {}
};

TEST_P(Monkey, LeavesTheGameSound) {
  if (GetParam().is_under_way) {
    resume({.stage = 99, .levels = {{0, 300}, {1, 100}, {2, 50}}, .gold = 1e14, .ruby = 2000, .key = 5000});
  }
  play("monkey 900");
  EXPECT_THAT(missed(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, Monkey,
                         testing::Values(monkey_run{"release_mobile", 1, false}, monkey_run{"release_mobile", 2, true},
                                         monkey_run{"release", 3, true}, monkey_run{"local", 4, true},
                                         monkey_run{"release_web_fb", 5, false}),
                         [](const auto& run) { return fmt::format("{}_{}", run.param.mode, run.param.seed); });

using MonkeyChecks = field_scenario;

TEST_F(MonkeyChecks, NoticeATouchBlockThatLasts) {
  resume();
  layer_manager::getInstance().set_touchable(false);
  EXPECT_THAT([&] { play("monkey 0"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no end to a touch block")));
}

}  // namespace
}  // namespace qm::test
