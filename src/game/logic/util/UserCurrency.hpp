#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/singleton.hpp"

namespace qm::logic::util {

/// Grouped numbers, and prices in the currency that the social platform reports for a web user.
class UserCurrency : public singleton<UserCurrency> {
 public:
  std::string user_currency = "USD";
  /// Units of the platform's price for one unit of the user's currency, and the other way round.
  double currency_exchange = 10;
  double currency_exchange_inverse = 0.1;
  /// Minor units in one unit: 100 for a currency with two decimals.
  double currency_offset = 100;
  std::string local_correct_decimal = ".";

  /// The digits of a whole number, without its sign, in groups of three.
  static std::string thousandsSeperate(double value, std::string_view separator = ",");
  static std::string convertPrice(double price);
  static std::string_view getFreePrice(std::string_view language_code);

 private:
  friend singleton;
  UserCurrency() = default;
};

}  // namespace qm::logic::util
