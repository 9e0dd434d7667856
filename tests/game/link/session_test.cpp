/*
 * Plays the server's side of the checks that Session makes before the game may start: first the
 * maintenance window, then the current version. Replies are enciphered and served in the order in
 * which the requests are expected, so a missing or extra request makes a serve call fail. A
 * counter on the "next state" event tells whether the player was let through, and message and
 * confirm stand for the dialog that holds the player up. The window tests depend on the fixed
 * clock of the fixture, which they move forward by hand.
 */
#include "game/logic/Session.hpp"
#include "engine/ports/ports.hpp"
#include "game/conf.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "support/link_fixture.hpp"

namespace qm::test {
namespace {

using logic::Session;
using testing::EndsWith;
using testing::HasSubstr;

const std::string ANNOUNCED = "까지\n서버점검이 있어요.\n게임 중인 데이터가\n사라질 수 있어요.";
const std::string UNDER_WAY = "까지\n서버점검중이에요.";
const std::string UNSTABLE = "네트워트 상태가 불안정해요.\n다시 시도해보세요.";

/// The clock starts at noon UTC on 1 June 2025, which is 21:00 here.
headless_options in_seoul() {
  headless_options options;
  options.utc_offset_ms = 9 * 3'600'000;
  return options;
}

class ServerChecks : public link_fixture {
 protected:
  ServerChecks() : link_fixture(in_seoul()) { server.listen(); }

  // Taking the request first ties the reply to the right packet, since the next request is sent
  // only after an answer.
  void serve(const std::string& packet, const std::string& reply) {
    EXPECT_THAT(next_request().first_line, EndsWith("/handler/" + packet + ".php HTTP/1.1"));
    answer(util_crypt::encrypt(reply));
  }

  void serve_window(const std::string& start, const std::string& end) {
    serve("maintenance_get_req", "ok|" + start + '|' + end);
  }

  void serve_version(const std::string& version) { serve("current_version_get_req", "ok|" + version); }

  // The short run after the confirmation gives the session time to react before the caller looks
  // at messages and requests.
  void confirm_after(double seconds) {
    host.away(seconds);
    confirm();
    run_for(0.2);
  }

  Session& session = Session::getInstance();
  int passes = 0;
  connection listening = session.on(Session::EVENT_NEXT_STATE_AFTER_SERVER_CHECK, [this] { ++passes; });
};

TEST_F(ServerChecks, WithoutAWindowTheVersionIsCheckedAndTheGameGoesOn) {
  // A start that cannot be read as five sensible numbers counts as no window: here it is empty, a
  // part short, has a letter in it, or names the year 99999.
  for (const char* start : {"-1", "", "2025-6-1-20", "2025-6-x-20-0", "99999-6-1-20-0"}) {
    session.send_maintenance_req();
    serve_window(start, "2025-6-1-23-0");
    serve_version(conf::CURRENT_VERSION());
    EXPECT_EQ(std::exchange(passes, 0), 1) << start;
    EXPECT_FALSE(session.maintenance_end() || session.show_maintenance_msg());
  }
  EXPECT_EQ(message(), "");
}

TEST_F(ServerChecks, AShortMaintenanceReplyIsAskedForAgainASecondLater) {
  session.send_maintenance_req();
  // The end of the window is lacking, which makes the reply too short. The repeat must not be
  // there after 0.8 seconds, and needs no confirmation.
  serve("maintenance_get_req", "ok|-1");
  run_for(0.8);
  EXPECT_FALSE(has_untaken_request());
  EXPECT_EQ(next_request().body, "data=");
  answer("garbage");
  serve_window("-1", "-1");
  serve_version(conf::CURRENT_VERSION());
  EXPECT_EQ(passes, 1);
}

TEST_F(ServerChecks, AWindowIsOnlyAnnouncedUntilItsFirstMinuteIsOver) {
  session.send_maintenance_req();
  // The window opens in the very minute the clock shows, 21:00, and is still merely announced.
  // After 60 seconds it is 21:01 and maintenance has begun. The sixth part of the end is dropped.
  serve_window("2025-6-1-21-0", "2025-6-2-9-5-ignored");
  EXPECT_EQ(message(), "21:0~9:5" + ANNOUNCED);
  EXPECT_FALSE(session.is_maintenance_state());
  confirm_after(60);
  EXPECT_TRUE(session.is_maintenance_state());
  serve_version(conf::CURRENT_VERSION());
  EXPECT_EQ(passes, 1);
}

TEST_F(ServerChecks, AWindowHoldsThePlayerUntilTheServerDropsIt) {
  session.send_maintenance_req();
  serve_window("2025-5-31-23-30", "2025-6-1-21-10");
  EXPECT_EQ(message(), "23:30~21:10" + UNDER_WAY);
  // Ten minutes bring the clock to 21:10, the last minute of the window, which still belongs to
  // it. The session therefore shows the message again without asking the server.
  confirm_after(600);
  EXPECT_EQ(message(), "23:30~21:10" + UNDER_WAY);
  EXPECT_FALSE(has_untaken_request());

  confirm_after(60);
  serve_window("2025-5-31-23-30", "2025-6-1-21-10");
  // At 21:11 the announced end has passed, but the server still reports the window, so the end
  // shown becomes five minutes from now: 21:16.
  EXPECT_EQ(message(), "23:30~21:16" + UNDER_WAY);
  EXPECT_EQ(passes, 0);

  // Another six minutes lead to 21:17, beyond the extended end, so the confirmation asks the
  // server again.
  confirm_after(360);
  serve_window("-1", "-1");
  serve_version(conf::CURRENT_VERSION());
  EXPECT_EQ(passes, 1);
}

TEST_F(ServerChecks, OnlyANewerFirstOrSecondNumberStopsTheStart) {
  int major = 0, minor = 0, patch = 0;
  // The cases are built relative to the build's own version, so all three numbers must be
  // readable.
  ASSERT_EQ(std::sscanf(conf::CURRENT_VERSION().c_str(), "%d.%d.%d", &major, &minor, &patch), 3);
  const struct {
    std::string version;
    bool stops = false;
    bool is_minor = false;
  } cases[] = {{fmt::format("{}.0.0", major + 1), true},
               {fmt::format("{}.{}.0", major, minor + 10), true},
               {fmt::format("x.{}.0", minor + 1), true},
               {fmt::format("{}.{}.{}", major, minor, patch + 1), false, true},
               {fmt::format("{}.99.99", major - 1)},
               {"x.y.z"},
               {".."}};

  for (const auto& each : cases) {
    SCOPED_TRACE(each.version);
    // The session is shared by the cases, and need_minor_update left from one would spoil the
    // next.
    session.reset();
    session.send_current_version_req(false);
    serve_version(each.version);
    EXPECT_EQ(session.need_minor_update(), each.is_minor);
    if (each.stops) {
      EXPECT_THAT(message(), HasSubstr("update"));
      confirm();
    }
    // Where the start is stopped, confirming the update message must not let the player through
    // either.
    EXPECT_EQ(std::exchange(passes, 0), each.stops ? 0 : 1);
  }
}

TEST_F(ServerChecks, AnUnusableVersionIsAskedForAgainOnConfirm) {
  const auto form_of = [](std::string body) {
    // Each escape of three characters shrinks to one in place, so %2B becomes a plus sign. The
    // search goes on behind the new character, and a decoded percent sign is not taken for another
    // escape.
    for (std::size_t at = 0; (at = body.find('%', at)) != body.npos; ++at) {
      body.replace(at, 3, 1, static_cast<char>(std::stoi(body.substr(at + 1, 2), nullptr, 16)));
    }
    // The size of the literal counts its closing zero, hence the minus one: five characters are
    // cut off.
    return util_crypt::decrypt(body.substr(std::size("data=") - 1));
  };
  session.send_current_version_req(true);
  EXPECT_EQ(form_of(next_request().body), "is_android=1");
  // A usable version has exactly three parts, so two or four are refused just like an empty one.
  for (const char* reply : {"ok|", "ok|fail", "ok|1.2", "ok|1.2.3.4"}) {
    answer(reply);
    EXPECT_EQ(message(), UNSTABLE) << reply;
    confirm();
    EXPECT_EQ(form_of(next_request().body), "is_android=0");
  }
  EXPECT_EQ(passes, 0);
}

TEST_F(ServerChecks, OtherBuildsSkipTheVersionAndToolsOnlyReport) {
  conf::set_version(conf::MODE_RELEASE);
  session.send_maintenance_req();
  serve_window("-1", "-1");
  EXPECT_EQ(passes, 1);

  conf::set_version(conf::MODE_TOOL_RELEASE);
  std::string reported;
  const connection hearing =
      session.on(Session::EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET, [&](const auto& version) { reported = version; });
  // In a tool build the window is recorded without a message and the version goes to the listener
  // as it came, even "fail". The pass counter keeps the 1 from the release build above.
  session.send_maintenance_req();
  session.send_current_version_req(false);
  serve_window("2025-6-1-20-0", "2025-6-1-22-0");
  serve_version("fail");
  EXPECT_TRUE(session.is_maintenance_state());
  EXPECT_EQ(reported, "fail");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(passes, 1);
}

TEST_F(ServerChecks, TheHashIsTheSaltedDigestInUpperCase) {
  const std::string hash = Session::get_hash_key("abc");
  ASSERT_THAT(hash, testing::MatchesRegex("[0-9A-F]{40}"));
  bytes digest;
  // Two hex digits make one byte, which turns the 40 characters back into the 20 bytes of a SHA-1
  // digest.
  for (std::size_t i = 0; i < hash.size(); i += 2)
    digest += static_cast<char>(std::stoi(hash.substr(i, 2), nullptr, 16));
  EXPECT_EQ(digest, host_ports().codecs.sha1(std::string("abc") + settings::SALT));
}

}  // namespace
}  // namespace qm::test
