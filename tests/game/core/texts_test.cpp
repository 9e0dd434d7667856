/*
 * Checks the functions that turn numbers, durations, dates and prices into text, along with small
 * string and rectangle helpers, largely by comparing inputs with exact results. Some results
 * depend on settings kept outside the call: the language in lang_manager, the currency fields of
 * the UserCurrency singleton and the host's UTC offset. A line that changes such a setting affects
 * the lines below it, so their order matters.
 */
#include "game/core/rules_fixture.hpp"
#include "game/logic/digit/digit_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/util/UserCurrency.hpp"
#include "game/logic/util/util.hpp"
#include "game/logic/util/util_time.hpp"

namespace qm::test {
namespace {

using Texts = rules_fixture;
using namespace util::util_time;

// The decimal is rounded but never carries: 1050 gives 1.1a, yet 1950 stays at 1.9a. Below 1000
// the unit is chosen before rounding, so 999.5 reads 1000 and not 1a, while 999999.5 does move up
// to 1b.
TEST_F(Texts, BigNumbersNeverRoundUpIntoTheNextDigit) {
  const auto& digits = digit::digit_manager::getInstance();
  // Each letter stands for another factor of 1000: a to z reach 1e78, A to Z follow from 1e81, and
  // doubled letters start with aa at 1e159. Negative numbers get no letter.
  const std::tuple<double, const char*, const char*> cases[] = {{-0.4, "0", "0"},
                                                                {999.4, "999", "999"},
                                                                {999.5, "1000", "1000"},
                                                                {1000, "1a", "1.0a"},
                                                                {1049, "1a", "1.0a"},
                                                                {1050, "1.1a", "1.1a"},
                                                                {1950, "1.9a", "1.9a"},
                                                                {999999, "999.9a", "999.9a"},
                                                                {999999.5, "1b", "1.0b"},
                                                                {26.01e78, "26z", "26.0z"},
                                                                {1.5e81, "1.5A", "1.5A"},
                                                                {1.5e159, "1.5aa", "1.5aa"},
                                                                {1.7976931348623157e308, "179.8XX", "179.8XX"},
                                                                {-5000, "-5000", "-5000"},
                                                                {INFINITY, "MAX", "MAX"},
                                                                {NAN, "NaN", "NaN.0"}};
  for (const auto& [value, plain, with_point] : cases) {
    EXPECT_EQ(digits.make_convert_value(value), plain);
    EXPECT_EQ(digits.make_convert_value(value, true), with_point);
  }
}

TEST_F(Texts, OrdinalsAreEnglishOutsideKorean) {
  const auto& digits = digit::digit_manager::getInstance();
  std::string all;
  // A tens digit of 1 overrides the last digit, so 11, 12, 13 and 112 take TH although 1, 2 and 3
  // do not.
  for (const int count : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 112}) all += digits.make_unit(count) + ' ';
  EXPECT_EQ(all, "TH ST ND RD TH TH TH TH ST ND RD ST TH ");
  lang_manager::getInstance().set_lang(lang_enum::LANG_KOR);
  EXPECT_EQ(digits.make_unit(3), "번");
}

TEST_F(Texts, ADurationShowsItsTwoLargestUnits) {
  // The second unit is the one directly below the first and is left out when zero. So 3659 s,
  // which is 1 h 0 min 59 s, shows 01H and drops the seconds.
  const std::pair<double, const char*> cases[] = {
      {-1, ""},      {0.5, "00S"},       {59.9, "59S"},  {60, "01M"},        {61, "01M 01S"},  {3599, "59M 59S"},
      {3659, "01H"}, {86399, "23H 59M"}, {86460, "01D"}, {90061, "01D 01H"}, {8640000, "100D"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(time_to_str_brief(seconds), text);

  EXPECT_EQ(time_to_str_brief_day_hour(90000, false), "1D 1H");
  EXPECT_EQ(time_to_str_brief_day_hour(3720, false), "1H");
  EXPECT_EQ(time_to_str_brief_day_hour(130, true), "02M");
  // Under a second there is nothing to split, unlike the brief form, which shows 00S. For 93784.7
  // the parts are 86400 + 7200 + 180 + 4, with the fraction cut off.
  EXPECT_EQ(time_to_str(0.5), std::nullopt);
  EXPECT_EQ(time_to_str(93784.7), (time_data{1, 2, 3, 4}));
}

TEST_F(Texts, DatesAreLocal) {
  // In milliseconds, 23:00 UTC on 31 December. Two hours of offset make it 01:00 on the next day,
  // and so the next year.
  constexpr double LAST_HOUR_OF_2024 = 1'735'686'000'000;
  EXPECT_EQ(convert_to_str(local_date(LAST_HOUR_OF_2024)), "20241231");
  host.options.utc_offset_ms = 2 * HOUR * 1000;
  restart();
  EXPECT_EQ(convert_to_str(local_date(LAST_HOUR_OF_2024)), "20250101");

  EXPECT_TRUE(is_prev_date({2024, 12, 31}, {2025, 1, 1}));
  // The result of 3 matches a count of both end days with 29 February between them. A reversed
  // pair gives 0, not a negative number.
  EXPECT_EQ(calc_interval({2024, 2, 28}, {2024, 3, 1}), 3);
  EXPECT_EQ(calc_interval({2024, 3, 9}, {2024, 3, 1}), 0);
}

TEST_F(Texts, PricesFollowTheUsersCurrency) {
  using util::UserCurrency;
  EXPECT_EQ(UserCurrency::thousandsSeperate(-100000), "100,000");
  EXPECT_EQ(UserCurrency::convertPrice(0.4), "$0.04");
  EXPECT_EQ(UserCurrency::convertPrice(123456), "$12,345.60");

  auto& user = UserCurrency::getInstance();
  user.user_currency = "US";
  // Choosing a comma for decimals turns the thousands separator into a dot. It stays set for the
  // won price below, where 50.000 therefore means fifty thousand, without decimals.
  user.local_correct_decimal = ",";
  EXPECT_EQ(UserCurrency::convertPrice(123456), "US12.345,60");
  user.user_currency = "KRW";
  user.currency_exchange_inverse = 100;
  user.currency_offset = 1;
  EXPECT_EQ(UserCurrency::convertPrice(500), "₩50.000");

  EXPECT_EQ(UserCurrency::getFreePrice("es"), "GRATIS");
  EXPECT_EQ(UserCurrency::getFreePrice("uk"), "FREE");
}

TEST_F(Texts, UtilitiesCountCharactersNotBytes) {
  EXPECT_EQ(util::set_reduce_str("가나다", 3), "가나다");
  EXPECT_EQ(util::set_reduce_str("가나다라", 3), "가나다..");
  EXPECT_EQ(util::set_char_at("aéc", "--", 1), "a--c");
  // The é takes two bytes in UTF-8 but yields a single 0, as a character that is no digit.
  EXPECT_THAT(util::convert_string_to_array("7é1"), ElementsAre(7, 0, 1));
  // The parts are 005, 1234 and 7: short numbers are padded, longer ones are never cut.
  EXPECT_EQ(util::make_num_str(5, 3) + util::make_num_str(1234, 3) + util::make_num_str(7, 0), "00512347");
  // Only two characters are read for the day, so 091 gives 9.
  EXPECT_THAT(util::date_convert_string_to_number("2026-07-091"), ::testing::FieldsAre(2026, 7, 9));
  EXPECT_THAT(util::make_random_str(16), ::testing::MatchesRegex("[0-9]{16}"));
}

TEST_F(Texts, AnEdgeIsInsideButDoesNotCollide) {
  const rect box{10, 10, 20, 20};
  EXPECT_TRUE(util::is_inside({30, 30}, box, false));
  EXPECT_FALSE(util::is_inside({31, 30}, box, false));
  EXPECT_TRUE(util::is_inside({31, 30}, box, true));
  // The box spans 10 to 30, so a rectangle starting at 30 merely touches it, and one starting at
  // 29 overlaps by 1.
  EXPECT_FALSE(util::is_collision_rect(box, {30, 10, 5, 5}));
  EXPECT_TRUE(util::is_collision_rect(box, {29, 10, 5, 5}));
}

}  // namespace
}  // namespace qm::test
