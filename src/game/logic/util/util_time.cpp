/*
 * Turns durations in seconds into short texts and wall-clock times into calendar dates.
 * time_to_str_brief() picks a formatter by the size of the duration, and the formatters split it
 * into units and join number and unit name through with_unit() and two_units(). Dates are compared
 * field by field and counted as chrono days.
 */
#include "game/logic/util/util_time.hpp"

#include <algorithm>
#include <chrono>

#include "engine/ports/ports.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/lang/lang_manager.hpp"

namespace qm::logic::util::util_time {

namespace {

using namespace lang_enum;

/// The whole units in what is left of the seconds after all whole `larger` units.
int units_within(double seconds, double larger, double unit) { return to_int32(std::fmod(seconds, larger) / unit); }

std::string with_unit(int number, text_key unit, bool padded = true) {
  return (padded ? num_to_str(number) : std::to_string(number)) + text_of(unit);
}

std::string two_units(int major, text_key major_unit, int minor, text_key minor_unit, bool padded = true) {
  const std::string text = with_unit(major, major_unit, padded);
  return minor == 0 ? text : text + ' ' + with_unit(minor, minor_unit, padded);
}

std::chrono::sys_days to_days(date of) { return std::chrono::year(of.year) / of.month / of.day; }

}  // namespace

std::string num_to_str(int number) {
  if (number < 0) return "";
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string time_to_str_brief(double seconds) {
  if (seconds < 0) return "";
  // The tests run from the largest unit down, and a limit belongs to the larger one: exactly 60
  // seconds reads as one minute, not 60 seconds.
  if (seconds >= DAY) return time_to_str_brief_day_hour(seconds, true);
  if (seconds >= HOUR) return time_to_str_brief_hour_min(seconds);
  if (seconds >= MIN) return time_to_str_brief_min_sec(seconds);
  return with_unit(to_int32(seconds), TXT_TIME_SEC_BRIEF);
}

std::string time_to_str_brief_day_hour(double seconds, bool use_offset_digit) {
  if (seconds < 0) return "";
  // Below one second time_to_str() is empty, and the zeros put in its place end as 0 minutes.
  // Minutes show only when there is neither a day nor an hour, so a day and five minutes reads as
  // one day.
  const time_data time = time_to_str(seconds).value_or(time_data{});
  if (time.day != 0) return two_units(time.day, TXT_TIME_DAY_BRIEF, time.hour, TXT_TIME_HOUR_BRIEF, use_offset_digit);
  if (time.hour != 0) return with_unit(time.hour, TXT_TIME_HOUR_BRIEF, use_offset_digit);
  return with_unit(time.min, TXT_TIME_MIN_BRIEF, use_offset_digit);
}

std::string time_to_str_brief_hour_min(double seconds) {
  if (seconds < 0) return "";
  // 7500 seconds give 2 hours, and the 300 left over give 5 minutes. Hours are not reduced to
  // days: 90000 seconds give 25 hours.
  return two_units(to_int32(seconds / HOUR), TXT_TIME_HOUR_BRIEF, units_within(seconds, HOUR, MIN), TXT_TIME_MIN_BRIEF);
}

std::string time_to_str_brief_min_sec(double seconds) {
  if (seconds < 0) return "";
  return two_units(to_int32(seconds / MIN), TXT_TIME_MIN_BRIEF, units_within(seconds, MIN, SEC), TXT_TIME_SEC_BRIEF);
}

std::optional<time_data> time_to_str(double seconds) {
  if (seconds < SEC) return {};
  return time_data{to_int32(seconds / DAY), units_within(seconds, DAY, HOUR), units_within(seconds, HOUR, MIN),
                   units_within(seconds, MIN, SEC)};
}

date local_date(double at_wall_ms) {
  // The offset is added before the division into days, so the date changes at local midnight:
  // 23:30 UTC at an offset of one hour is already the next day.
  const double local_ms = at_wall_ms + host_ports().system.utc_offset_ms(at_wall_ms);
  // floor, unlike truncation, puts times before 1970 on the right day: half a day before the epoch
  // is day -1, not 0.
  const std::chrono::days since_epoch{to_int32(std::floor(local_ms / (DAY * 1000)))};
  const std::chrono::year_month_day civil{std::chrono::sys_days{since_epoch}};
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
          static_cast<int>(static_cast<unsigned>(civil.day()))};
}

// The same date is not a previous one. Year, month and day are compared in that order, as date
// declares them.
bool is_prev_date(date a, date b) { return a < b; }

std::string convert_to_str(date day) { return std::to_string(day.year) + num_to_str(day.month) + num_to_str(day.day); }

// The 1 counts the first day: a date to itself gives 1, and 30 January to 2 February gives 4. When
// b is earlier than a, the result is held at 0.
double calc_interval(date a, date b) { return std::max<double>(0, (to_days(b) - to_days(a)).count() + 1); }

}  // namespace qm::logic::util::util_time
