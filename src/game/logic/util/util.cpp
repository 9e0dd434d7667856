/*
 * Holds free helpers for table files, random values, texts, geometry and the placing of display
 * objects. The text functions that cut or replace find character borders through offset_of(), so
 * they do not split a UTF-8 sequence. Table loading uses make_local_data_path() and
 * decode_json_data() as a pair, and both choose their form by conf::is_mobile().
 */
#include "game/logic/util/util.hpp"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/display/display_object.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm::logic::util {

namespace {

/// Where the character of that index begins in UTF-8 text; the text's size when there is none.
std::size_t offset_of(std::string_view text, std::size_t index) {
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. In "é!" the é takes
    // bytes 0 and 1, so index 1 gives offset 2.
    const bool begins_character = (text[offset] & 0xC0) != 0x80;
    if (begins_character && index-- == 0) return offset;
  }
  return text.size();
}

// strtol stops at the first character that is not part of the number and gives 0 when there is
// none; the copy supplies the terminating null it needs.
double leading_number(std::string_view text) { return std::strtol(std::string(text).c_str(), nullptr, 10); }

rect box_of(const display_object& object) { return {object.x, object.y, object.width(), object.height()}; }

}  // namespace

std::string make_local_data_path(std::string_view filename, int index) {
  const std::string stem = conf::cdnurl() + std::string(filename);
  // The index plays no part on mobile: "shop" with index 2 ends in "shop_e.json" there and in
  // "shop2.json" elsewhere.
  if (conf::is_mobile()) return stem + "_e.json";
  return stem + (index == -1 ? "" : std::to_string(index)) + ".json";
}

nlohmann::json decode_json_data(std::string_view data, bool is_force_decrypt) {
  // This test must agree with the one in make_local_data_path(), which picks the "_e" file for the
  // same builds.
  if (!conf::is_mobile() && !is_force_decrypt) return nlohmann::json::parse(data);
  const auto plain = util_crypt::decrypt(data);
  if (!plain) throw std::runtime_error("the text cannot be deciphered");
  return nlohmann::json::parse(*plain);
}

double rand_number(double max, double min) { return random_between(min, max); }

int rand_int(int max, int min) {
  // For rand_int(3, 1) the product lies between 0 and 2: below 0.5 gives 1, from 0.5 to 1.5 gives
  // 2, and the rest gives 3. The cast keeps max - min from overflowing an int.
  return to_int32(round_half_up(random_unit() * (static_cast<double>(max) - min)) + min);
}

std::string make_random_str(unsigned digits) {
  std::string text(digits, '0');
  for (char& digit : text) digit = static_cast<char>('0' + to_int32(random_unit() * 10));
  return text;
}

std::string make_unique_str() {
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(wall_ms() / 1000));
  // The time has whole seconds only, so the random number is what tells apart two texts made
  // within the same second.
  return host_ports().codecs.base64_encode(
      fmt::format("{}{:%a %b %d %H:%M:%S GMT+0000 %Y}", to_int32(random_unit() * 100000), now));
}

// A longer number is not cut: with width 3, 7 gives "007" and 1234 stays "1234".
std::string make_num_str(unsigned value, unsigned width) { return fmt::format("{:0{}}", value, width); }

std::string set_reduce_str(std::string_view text, std::size_t length) {
  // The dots come on top of the length: "abcdef" cut to 4 gives "abcd..", while a text of exactly
  // 4 characters stays as it is.
  const std::size_t cut = offset_of(text, length);
  return std::string(text.substr(0, cut)) + (cut < text.size() ? ".." : "");
}

std::string set_char_at(std::string_view text, std::string_view replacement, std::size_t index) {
  // The second offset_of() measures the bytes of the one character replaced. Past the end it
  // measures 0, so the replacement is appended.
  const std::size_t begin = offset_of(text, index);
  return std::string(text).replace(begin, offset_of(text.substr(begin), 1), replacement);
}

std::vector<unsigned> convert_string_to_array(std::string_view text) {
  std::vector<unsigned> digits;
  // Steps by whole characters, so one that is not a digit gives a single 0 whatever its byte
  // length: "1é2" gives 1, 0, 2.
  for (; !text.empty(); text.remove_prefix(offset_of(text, 1))) {
    digits.push_back(text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0);
  }
  return digits;
}

date_numbers date_convert_string_to_number(std::string_view date) {
  const auto after_dash = [](std::string_view text) {
    const std::size_t dash = text.find('-');
    return dash == text.npos ? std::string_view() : text.substr(dash + 1);
  };
  const std::string_view month = after_dash(date);
  // The year and month end at their dash, and the day is read from two characters at most. A part
  // whose dash is missing reads as 0.
  return {leading_number(date), leading_number(month), leading_number(after_dash(month).substr(0, 2))};
}

bool is_inside(point spot, rect area, bool use_resolution) {
  const double scale = use_resolution ? enums::RESOLUTION_RATIO() : 1;
  return spot.x >= area.x * scale && spot.x <= area.right() * scale && spot.y >= area.y * scale &&
         spot.y <= area.bottom() * scale;
}

bool is_collision(const display_object& a, const display_object& b) { return is_collision_rect(box_of(a), box_of(b)); }

bool is_collision_rect(const rect& a, const rect& b) { return !a.intersected(b).empty(); }

point normalize(point vector) {
  // The vector must not be zero: 0 / 0 would make both parts NaN, and dot() would pass that on.
  const double length = std::hypot(vector.x, vector.y);
  return {vector.x / length, vector.y / length};
}

double dot(point p, point q) {
  const point a = normalize(p), b = normalize(q);
  return a.x * b.x + a.y * b.y;
}

void set_center(display_object& object, double x, double y, double width, double height, double origin_scale_x,
                double origin_scale_y) {
  // Moves the object by half of what its size lost. With width 100, going from scale 1 to 0.5 adds
  // 25 to x.
  object.set_position(x + (origin_scale_x - object.scale_x) / 2 * width,
                      y + (origin_scale_y - object.scale_y) / 2 * height);
}

void set_center_after_scale(display_object& object, double x, double y, double scale) {
  // The box is taken before the scale changes, since set_center() needs the old size. The 1s
  // passed as origin expect an object that stood at scale 1.
  const rect before = box_of(object);
  object.set_scale(scale);
  set_center(object, x, y, before.width, before.height, 1, 1);
}

double convert_pos_y_using_enum_height(double y) {
  constexpr double REFERENCE_HEIGHT = 1024;
  // Keeps the distance to the bottom edge: at a height of 1100, y 1000 becomes 1076, still 24
  // above it.
  return y + (enums::HEIGHT() - REFERENCE_HEIGHT);
}

double calc_proper_pos_x(double base_width, double offset_x, double offset_width) {
  // Centres content that starts offset_x inside its object: base 400, offset 10 and width 100 give
  // 140, so the content spans 150 to 250.
  return (base_width - offset_width) * 0.5 - offset_x;
}

double calc_proper_pos_y(double base_height, double offset_y, double offset_height) {
  return calc_proper_pos_x(base_height, offset_y, offset_height);
}

}  // namespace qm::logic::util
