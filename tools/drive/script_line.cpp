/*
 * Takes one line apart from the front: a read cuts the first word off the rest, which is kept
 * trimmed at both ends, so that an empty rest means that nothing is left. Words are views into the
 * caller's text, which must outlive them.
 */
#include "drive/script_line.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qm::drive {
namespace {

constexpr std::string_view SPACES = " \t\r";
/// A century, which no clock of ours overflows on.
constexpr double MAX_SECONDS = 100 * 365.25 * 24 * 3600;

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(SPACES);
  if (first == text.npos) return {};
  // For "  a b " the first is 2 and the last 4, so three characters are kept: "a b".
  return text.substr(first, text.find_last_not_of(SPACES) + 1 - first);
}

template <class Number>
Number parse(std::string_view word, std::string_view kind) {
  Number value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // `from_chars` stops at the first character it cannot use, so "12x" would pass as 12 without the
  // check of the end. It also reads "inf" and "nan", which the last test refuses.
  if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", word, kind));
  }
  return value;
}

}  // namespace

script_line::script_line(std::string_view text) : rest_(trimmed(text)) {}

std::string_view script_line::word() {
  if (rest_.empty()) throw std::runtime_error("an argument is missing");
  const std::string_view first = rest_.substr(0, rest_.find_first_of(SPACES));
  rest_ = trimmed(rest_.substr(first.size()));
  return first;
}

double script_line::number() { return parse<double>(word(), "a number"); }

int script_line::id() { return parse<int>(word(), "an id"); }

double script_line::seconds() {
  const double value = number();
  if (value < 0 || value > MAX_SECONDS) throw std::runtime_error(fmt::format("cannot spend {} seconds", value));
  return value;
}

// Braces evaluate from left to right, so the first number on the line is the first coordinate.
point script_line::position() { return {number(), number()}; }

std::string script_line::text() {
  if (rest_.empty()) throw std::runtime_error("an argument is missing");
  std::string all(std::exchange(rest_, {}));
  for (std::size_t at = 0; (at = all.find("\\n", at)) != all.npos;) all.replace(at, 2, "\n");
  return all;
}

void script_line::expect_end() const {
  if (!rest_.empty()) throw std::runtime_error(fmt::format("\"{}\" is one argument too many", rest_));
}

}  // namespace qm::drive
