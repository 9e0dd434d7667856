#pragma once

#include <compare>
#include <optional>
#include <string>

/// Durations as short texts in the current language, and calendar dates. A negative duration has the empty text.
namespace qm::logic::util::util_time {

inline constexpr double SEC = 1;
inline constexpr double MIN = 60;
inline constexpr double HOUR = 3600;
inline constexpr double DAY = 86400;

struct time_data {
  int day = 0;
  int hour = 0;
  int min = 0;
  int sec = 0;

  bool operator==(const time_data&) const = default;
};

/// At least two digits.
std::string num_to_str(int number);

/// The largest unit and the next one, unless that is 0: "01H 05M", "01H", "05S".
std::string time_to_str_brief(double seconds);
std::string time_to_str_brief_day_hour(double seconds, bool use_offset_digit);
std::string time_to_str_brief_hour_min(double seconds);
std::string time_to_str_brief_min_sec(double seconds);
/// Empty below one second.
std::optional<time_data> time_to_str(double seconds);

/// A day of the calendar; months count from 1.
struct date {
  int year = 0;
  int month = 0;
  int day = 0;

  auto operator<=>(const date&) const = default;
};

/// The date at that wall-clock time in the device's time zone.
date local_date(double at_wall_ms);

bool is_prev_date(date a, date b);
/// "20261220".
std::string convert_to_str(date day);
/// The number of dates from `a` to `b`, both included.
double calc_interval(date a, date b);

}  // namespace qm::logic::util::util_time
