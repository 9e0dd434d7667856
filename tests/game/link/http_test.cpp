/*
 * Drives the http_connect singleton against a loopback server and checks both what goes over the
 * wire and what reaches the callbacks. The fixture's helper queues a request and collects its
 * reply fields in one vector; next_request takes what arrived and answer completes it. An
 * unanswered request holds up those behind it, so the order of these two calls decides what the
 * client may send next. The failure tests add the error message and the confirmation that triggers
 * a resend.
 */
#include "game/logic/network/http_connect.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "support/link_fixture.hpp"

namespace qm::test {
namespace {

using namespace logic::network;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Http : public link_fixture {
 protected:
  void send(std::string_view name, const std::optional<http_form>& form = {}, bool encrypt = false) {
    http_connect::getInstance().send(
        name, form, [this](const reply_fields& fields) { replies.push_back(fields); }, encrypt);
  }

  std::vector<reply_fields> replies;
};

/// Base64 has three characters that a form cannot carry as they are.
std::string escaped(std::string_view base64) {
  std::string text;
  for (const char each : base64) {
    text += each == '+' ? "%2B" : each == '/' ? "%2F" : each == '=' ? "%3D" : std::string(1, each);
  }
  return text;
}

TEST_F(Http, PostsTheFormPlainOrAsOneEncipheredField) {
  server.listen();
  const http_form form{{"name", "a b&c=가"}, {"n", "1"}};
  const std::string encoded = "name=a%20b%26c%3D%EA%B0%80&n=1";
  // A missing form and an empty one differ under encryption: the empty form still yields "data=",
  // while nullopt yields an empty body. Encryption covers text that is already percent-encoded,
  // and its Base64 result is then escaped once more.
  const struct {
    std::optional<http_form> form;
    bool encrypt;
    std::string body;
  } cases[] = {{form, false, encoded},
               {form, true, "data=" + escaped(util_crypt::encrypt(encoded))},
               {http_form{}, true, "data="},
               {std::nullopt, true, ""},
               {std::nullopt, false, ""}};

  for (const auto& each : cases) {
    send("login_req", each.form, each.encrypt);
    const http_request request = next_request();
    EXPECT_EQ(request.first_line,
              fmt::format("POST http://{}/qm//handler/login_req.php HTTP/1.1", settings::GAME_SERVER_ADDRESS));
    EXPECT_THAT(request.head, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(request.body, each.body);
    answer("ok|");
  }
}

TEST_F(Http, SplitsEveryKindOfReplyAndGoesOnAfterGarbage) {
  server.listen();
  // A trailing bar adds no field, but a gap between two bars counts, so a||b| gives three. Replies
  // with nothing readable in them arrive as one empty field, which means the callback still runs.
  const std::pair<std::string, reply_fields> cases[] = {
      {"a||b|", {"a", "", "b"}},
      {"one|", {"one"}},
      {"\r\na|b|\r\n", {"a", "b"}},
      {"a|b\n\r", {"a", "b\n"}},
      {"\r\n" + util_crypt::encrypt("\nx|y|") + "\r\n", {"x", "y"}},
      {"", {""}},
      {"<html>Fatal error</html>", {""}},
      {"YWJj", {""}},
      {"still|here", {"still", "here"}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) send("login_req");
  for (const auto& [body, fields] : cases) {
    next_request();
    answer(body);
    // Emptying the vector on each pass makes this assert exactly one callback per reply.
    EXPECT_THAT(std::exchange(replies, {}), ElementsAre(fields)) << body;
  }
  EXPECT_EQ(message(), "");
}

TEST_F(Http, SendsOneAtATimeInOrderAlsoFromInsideACallback) {
  server.listen();
  // The callback queues third while second is already waiting, so third must go out last.
  http_connect::getInstance().send("first", {}, [this](const auto&) { send("third"); });
  http_connect::getInstance().send("second", {}, nullptr);
  for (const char* name : {"first", "second", "third"}) {
    EXPECT_THAT(next_request().first_line, EndsWith(fmt::format("/{}.php HTTP/1.1", name)));
    run_for(0.5);
    EXPECT_FALSE(has_untaken_request());
    answer("ok|");
  }
  run_for(11);
  EXPECT_THAT(replies, ElementsAre(ElementsAre("ok")));
  EXPECT_EQ(message(), "");
}

TEST_F(Http, AFailedRequestIsSentAgainOnlyOnConfirmAndHoldsUpTheRest) {
  send("first", http_form{{"a", "1"}});
  send("second");
  const auto retry = [&] {
    until([&] { return message() == http_connect::ERROR_TEXT; });
    // Nothing listens before the first pass, which is why the first attempt is refused.
    server.listen();
    run_for(1);
    EXPECT_FALSE(has_untaken_request());
    confirm();
    EXPECT_EQ(next_request().body, "a=1");
  };

  retry();  // refused
  answer("no|", 500);
  retry();
  asker().send("this is no HTTP\r\n\r\n");
  asker().hang_up();
  retry();
  run_for(9);
  EXPECT_EQ(message(), "");
  retry();  // silent
  EXPECT_THAT(replies, IsEmpty());

  answer("at|last");
  EXPECT_THAT(replies, ElementsAre(ElementsAre("at", "last")));
  EXPECT_THAT(next_request().first_line, HasSubstr("second"));
}

TEST_F(Http, AReplyAfterTheWatchdogCountsAndLeavesConfirmNothingToDo) {
  server.listen();
  send("first");
  send("second");
  next_request();
  until([&] { return !message().empty(); });
  answer("late|");
  EXPECT_THAT(replies, ElementsAre(ElementsAre("late")));

  EXPECT_THAT(next_request().first_line, HasSubstr("second"));
  // First has been answered and second is in flight by now, so the stale confirmation must resend
  // neither.
  confirm();
  run_for(1);
  EXPECT_FALSE(has_untaken_request());
}

}  // namespace
}  // namespace qm::test
