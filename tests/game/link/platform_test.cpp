/*
 * Checks how platform_mgr picks an iplatform implementation and what that implementation exchanges
 * with the web page. Outgoing calls land in a recording script port as the function name followed
 * directly by its JSON arguments. Answers travel the other way, through the port's called signal,
 * and end in the UserCurrency singleton.
 */
#include "game/logic/util/UserCurrency.hpp"
#include "game/platform/platform_mgr.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

using namespace platform;
using namespace platform_enum;

struct recording_page : script_port {
  bool call(const std::string& function, const std::string& json_arguments) override {
    calls.push_back(function + json_arguments);
    return true;
  }

  std::vector<std::string> calls;
};

class Platforms : public host_fixture {
 protected:
  // The script option is set after the base fixture is built, so the host has to restart to take
  // up the page.
  Platforms() {
    host.options.script = &page;
    host.restart();
  }
  // The page is a member of this class and is destroyed before the base, so the host that points
  // to it must stop first.
  ~Platforms() override { host.kill(); }

  static iplatform& choose(unsigned type) {
    EXPECT_TRUE(platform_mgr::getInstance().set_platform_using_factory(type));
    return *platform_mgr::getInstance().current_platform();
  }

  recording_page page;
};

// A null implementation is refused and leaves the current platform in place, whereas a factory
// type without an implementation clears it. The stored type stays at TYPE_FACEBOOK through both.
TEST_F(Platforms, ATypeWithoutImplementationLeavesNoPlatformAndTheOldType) {
  auto& holder = platform_mgr::getInstance();
  choose(TYPE_FACEBOOK);
  EXPECT_FALSE(holder.set_platform(TYPE_KAKAO, nullptr));
  EXPECT_NE(holder.current_platform(), nullptr);
  EXPECT_FALSE(holder.set_platform_using_factory(TYPE_FACEBOOK_MOBILE));
  EXPECT_EQ(holder.current_platform(), nullptr);
  EXPECT_EQ(holder.current_platform_type(), TYPE_FACEBOOK);
}

TEST_F(Platforms, OnlyTheWebPlatformCallsThePage) {
  for (const unsigned type : {TYPE_NONE, TYPE_FACEBOOK}) {
    iplatform& chosen = choose(type);
    EXPECT_TRUE(chosen.init() && chosen.get_friends() && chosen.buy_item("ruby1", 7));
    EXPECT_EQ(chosen.like(), type == TYPE_FACEBOOK);
    chosen.feed({"p", "t", "c", "d", "r", FEED_TYPE_INVITE, "unsent"});
    chosen.delete_request("1");
    chosen.add_friend("2");
    chosen.beat_friend("\"3");
  }
  // The list holds the calls of a single pass, so the TYPE_NONE pass must add nothing. The feed
  // type and the text "unsent" do not reach the page.
  EXPECT_THAT(page.calls,
              testing::ElementsAre("request_user_currency[]", "get_my_info[]", "get_friends[]",
                                   R"(buy_item[{"order_info":"ruby1/en"}])", R"(likeBox[{"title":"Like"}])",
                                   R"(feed[{"caption":"c","desc":"d","name":"t","pic":"p","receiver":"r"}])",
                                   R"(delete_request["1"])", R"(add_friend["2"])", R"(beat_friend["\"3"])"));
}

TEST_F(Platforms, KeepsTheCurrencyAsFarAsTheAnswerCanBeRead) {
  choose(TYPE_FACEBOOK);
  const auto& currency = logic::util::UserCurrency::getInstance();
  page.called.emit("onAnsUserCurrency", R"([{"user_currency": "EUR", "currency_exchange": 8,
      "currency_exchange_inverse": 0.125, "currency_offset": 10, "local_correct_decimal": ","}])");
  for (const char* garbage : {"", "[]", "[null]", "[7]", "{", R"([{"picture": 1}])"}) {
    page.called.emit("onAnsUserCurrency", garbage);
    page.called.emit("onAnsUser", garbage);
  }
  EXPECT_EQ(currency.user_currency, "EUR");

  // Fields are taken one by one: the name changes, while the unreadable rate and the absent fields
  // keep earlier values such as 8.
  page.called.emit("onAnsUserCurrency", R"([{"user_currency": "KRW", "currency_exchange": "many"}])");
  EXPECT_EQ(currency.user_currency, "KRW");
  EXPECT_EQ(currency.currency_exchange, 8);
  EXPECT_EQ(currency.currency_exchange_inverse, 0.125);
  EXPECT_EQ(currency.currency_offset, 10);
  EXPECT_EQ(currency.local_correct_decimal, ",");
}

}  // namespace
}  // namespace qm::test
