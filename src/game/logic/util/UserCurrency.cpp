/*
 * Formats prices and whole numbers as text for the user's currency and looks up the word for a
 * free item. convertPrice reads the exchange rate, minor units and decimal mark from the shared
 * instance, then combines a symbol from text_for with grouped digits. Both lookup tables are
 * searched by the same function, which falls back to a given text when no code matches.
 */
#include "game/logic/util/UserCurrency.hpp"

#include <fmt/core.h>
#include <algorithm>

#include "engine/runtime/numbers.hpp"

namespace qm::logic::util {

namespace {

/// A text and the codes that share it.
struct shared_text {
  std::string_view text;
  // Separated by single spaces, on which text_for relies.
  std::string_view codes;
};

// clang-format off
constexpr shared_text SYMBOLS[] = {
    {"$", "ARS AUD BBD BMD BND BSD BZD CAD CLP COP CUC CUP DOP FJD GYD HKD JMD KYD LRD MXN NAD NZD SBD SGD SRD TTD TWD "
          "USD UYU XCD"},
    {"£", "EGP FKP GBP GIP LBP SHP SYP"}, {"¥", "CNY JPY"}, {"₩", "KPW KRW"}, {"kr", "DKK ISK NOK SEK"},
    {"din", "BHD DZD IQD JOD KWD LYD RSD TND"}, {"dh", "AED MAD"}, {"Rial", "IRR OMR QAR SAR YER"},
    {"Rs", "LKR MUR NPR PKR SCR"}, {"Sh", "KES SOS TZS UGX"}, {"Fr", "BIF CDF DJF GNF KMF RWF"},
    {"FCFA", "XAF"}, {"CFA", "XOF"}, {"FCFP", "XPF"}, {"Bs", "BOB VEF"}, {"L", "HNL LSL MDL SZL"}, {"K", "MMK PGK"},
    {"Af.", "AFN"}, {"Lek", "ALL"}, {"Dram", "AMD"}, {"Kz", "AOA"}, {"Afl.", "AWG"}, {"man.", "AZN"}, {"KM", "BAM"},
    {"৳", "BDT"}, {"lev", "BGN"}, {"R$", "BRL"}, {"Nu.", "BTN"}, {"P", "BWP"}, {"Br", "BYR"}, {"CHF", "CHF"},
    {"₡", "CRC"}, {"Esc", "CVE"}, {"Kč", "CZK"}, {"Nfk", "ERN"}, {"Birr", "ETB"}, {"€", "EUR"}, {"₾", "GEL"},
    {"₵", "GHS"}, {"D", "GMD"}, {"Q", "GTQ"}, {"kn", "HRK"}, {"G", "HTG"}, {"Ft", "HUF"}, {"Rp", "IDR"}, {"₪", "ILS"},
    {"₹", "INR"}, {"сом", "KGS"}, {"៛", "KHR"}, {"₸", "KZT"}, {"₭", "LAK"}, {"Lt", "LTL"}, {"Ls", "LVL"},
    {"Ar", "MGA"}, {"ден", "MKD"}, {"₮", "MNT"}, {"MOP$", "MOP"}, {"UM", "MRO"}, {"MK", "MWK"}, {"RM", "MYR"},
    {"MTn", "MZN"}, {"₦", "NGN"}, {"C$", "NIO"}, {"B/.", "PAB"}, {"S/.", "PEN"}, {"₱", "PHP"}, {"zł", "PLN"},
    {"₲", "PYG"}, {"lei", "RON"}, {"руб.", "RUB"}, {"LS", "SDG"}, {"Le", "SLL"}, {"Db", "STD"}, {"฿", "THB"},
    {"SM", "TJS"}, {"T$", "TOP"}, {"TL", "TRY"}, {"₴", "UAH"}, {"soʻm", "UZS"}, {"₫", "VND"}, {"VT", "VUV"},
    {"WS$", "WST"}, {"R", "ZAR"}, {"ZK", "ZMK"},
};

constexpr shared_text WORDS_FOR_FREE[] = {
    {"ฟรี", "th"}, {"CUMA-CUMA", "id"}, {"БЕСПЛАТНО", "ru"}, {"ZA DARMO", "pl"}, {"INGYEN", "hu"}, {"BEZPLATNÝ", "cz"},
    {"UMSONST", "de"}, {"GRATIS", "it es"}, {"POUR RIEN", "fr"}, {"免費", "zh"}, {"免费", "cn"},
};
// clang-format on

template <std::size_t Count>
std::string_view text_for(const shared_text (&table)[Count], std::string_view code, std::string_view fallback) {
  // The spaces on both sides make only whole codes match: "es" finds "it es", but "e" does not.
  // Case matters.
  const std::string word = fmt::format(" {} ", code);
  for (const shared_text& entry : table) {
    if (fmt::format(" {} ", entry.codes).find(word) != std::string::npos) return entry.text;
  }
  // The result views the table's text or the fallback itself, so the caller's fallback must
  // outlive it.
  return fallback;
}

}  // namespace

std::string UserCurrency::thousandsSeperate(double value, std::string_view separator) {
  // Truncated first, because the format alone would round: -1234.9 gives 1234.
  std::string digits = fmt::format("{:.0f}", std::trunc(std::abs(value)));
  // Works from the right, so an insertion does not shift the positions still to come: 1234567
  // becomes 1234,567 and then 1,234,567. Stopping above 0 keeps a separator from leading 123.
  for (auto position = std::ssize(digits) - 3; position > 0; position -= 3) digits.insert(position, separator);
  return digits;
}

std::string UserCurrency::convertPrice(double price) {
  const UserCurrency& user = getInstance();
  // Rounding to minor units before splitting lets the fraction carry: at a rate of 0.1 and an
  // offset of 100, a price of 99.99 gives 1000 minor units, shown as 10.00.
  const double minor = round_half_up(price * user.currency_exchange_inverse * user.currency_offset);
  // An offset of 100 gives two decimals and 1 gives none; an offset below 1 also ends at none.
  const int decimals = std::max(0, to_int32(round_half_up(std::log10(user.currency_offset))));
  const double minor_per_unit = std::pow(10, decimals);

  // A currency without a symbol shows its code instead.
  std::string text(text_for(SYMBOLS, user.user_currency, user.user_currency));
  // The group separator is the opposite of the decimal mark, so the two cannot be confused.
  text += thousandsSeperate(minor / minor_per_unit, user.local_correct_decimal == "." ? "," : ".");
  if (decimals == 0) return text;
  // Zeros pad the fraction to its full width, so 1005 minor units end in 05, not 5.
  return fmt::format("{}{}{:0{}.0f}", text, user.local_correct_decimal, std::fmod(std::abs(minor), minor_per_unit),
                     decimals);
}

std::string_view UserCurrency::getFreePrice(std::string_view language_code) {
  return text_for(WORDS_FOR_FREE, language_code, "FREE");
}

}  // namespace qm::logic::util
