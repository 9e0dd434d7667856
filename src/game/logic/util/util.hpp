#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/geometry.hpp"

namespace qm {
class display_object;
}

namespace qm::logic::util {

// Table files

std::string make_local_data_path(std::string_view filename, int index = -1);
/// Deciphers where the build's tables are enciphered, then parses. Throws a `std::exception` when either fails.
nlohmann::json decode_json_data(std::string_view data, bool is_force_decrypt = false);

// Random values; the maximum comes first

/// Uniform in [min, max).
double rand_number(double max, double min);
/// From min to max, both included and each half as likely as the values between.
int rand_int(int max, int min);
std::string make_random_str(unsigned digits);
std::string make_unique_str();

// Texts; lengths and indexes count characters, not bytes

std::string make_num_str(unsigned value, unsigned width);
std::string set_reduce_str(std::string_view text, std::size_t length = 10);
std::string set_char_at(std::string_view text, std::string_view replacement, std::size_t index);
std::vector<unsigned> convert_string_to_array(std::string_view text);

struct date_numbers {
  double year = 0;
  double mon = 0;
  double day = 0;
};

/// Reads "year-month-day".
date_numbers date_convert_string_to_number(std::string_view date);

// Geometry

/// Edges count as inside. With `use_resolution` the area is in design units and the point in screen pixels.
bool is_inside(point spot, rect area, bool use_resolution);
/// Boxes that merely touch do not collide.
bool is_collision(const display_object& a, const display_object& b);
bool is_collision_rect(const rect& a, const rect& b);
point normalize(point vector);
/// The cosine of the angle between the two.
double dot(point p, point q);

/// Keeps an object centred where it stood, with that size, at its origin scale.
void set_center(display_object& object, double x, double y, double width, double height, double origin_scale_x,
                double origin_scale_y);
void set_center_after_scale(display_object& object, double x, double y, double scale);

double convert_pos_y_using_enum_height(double y);
double calc_proper_pos_x(double base_width, double offset_x, double offset_width);
double calc_proper_pos_y(double base_height, double offset_y, double offset_height);

}  // namespace qm::logic::util
