/*
 * Answers the game's maintenance request with chosen replies from a test server, and checks how
 * the login screen and the message box react to them.
 */
#include <sstream>

#include "drive/driver.hpp"
#include "game/logic/Session.hpp"
#include "game/logic/game/game_manager.hpp"
#include "support/link_fixture.hpp"

namespace qm::test {
namespace {

/// The checks with the game's own login screen and message box.
class ServerChecksInTheGame : public link_fixture {
 protected:
  ServerChecksInTheGame() : link_fixture(on_shipped_package()) { server.listen(); }

  void ask_and_hear(const std::string& reply) {
    // The order matters: the request has to be sent and taken in before there is anything to
    // answer.
    logic::Session::getInstance().send_maintenance_req();
    next_request();
    answer(reply);
  }

  std::ostringstream printed;
  drive::driver game{host, "release", printed};
};

TEST_F(ServerChecksInTheGame, PassingThemCutsTheLoginScreensWaitShort) {
  game.play("until screen 2\nwait 0.2");
  ask_and_hear("ok|-1|-1");
  host.wait(1);
  EXPECT_TRUE(logic::game::game_manager::getInstance().did_load_saved_data());
}

TEST_F(ServerChecksInTheGame, TheMaintenanceMessageComesBackAfterEveryConfirm) {
  game.play("until screen 5");
  ask_and_hear("ok|2025-6-1-11-30|2025-6-1-14-5");
  for (int i = 0; i < 3; ++i) {
    host.wait(2);
    // The end time 14-5 is shown as 14:5, with no zero put before the minute.
    const auto shown = find_text("11:30~14:5까지\n서버점검중이에요.");
    ASSERT_TRUE(shown) << i;
    EXPECT_EQ(shown->field->missing_glyphs(), 0);
    tap_text("Confirm");
  }
}

}  // namespace
}  // namespace qm::test
