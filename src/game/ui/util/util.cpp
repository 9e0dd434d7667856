/*
 * Computes centred positions and resolution scales, and swaps, fits or clips display objects. The
 * scaling functions all come down to convert_pos_using_ratio(); those ending in 2 and 3 differ
 * only in the ratio they pass. Nothing is stored here: results are returned or written to the
 * object passed in.
 */
#include "game/ui/util/util.hpp"

#include <algorithm>
#include <cmath>

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/game/game_enum.hpp"

namespace qm::ui {
namespace {

// Off mobile this is the layer's own ratio, so the conversions that use it change nothing.
double build_resolution() { return conf::is_mobile() ? enums::RESOLUTION_RATIO_PC() : enums::RESOLUTION_RATIO(); }

}  // namespace

double calc_play_region_center_x(double width) {
  constexpr double LEFT = game_enum::PLAY_REGION_LEFT;
  // With a left edge of 100, a total width of 900, no offset and a width of 201, this is 599 / 2 +
  // 100 = 399.5, cut to 399.
  return std::trunc((enums::WIDTH() - LEFT + game_enum::PLAY_REGION_OFFSET() - width) / 2 + LEFT);
}

double calc_play_region_center_y(double height) { return std::trunc((enums::HEIGHT() - height) / 2); }

// Multiplies the present scale, so repeated calls add up: at twice the layer's ratio, 1 becomes 2
// and then 4.
void set_origin_scale(display_object& object, double ratio) {
  object.scale_x = convert_pos_using_ratio(object.scale_x, ratio);
  object.scale_y = convert_pos_using_ratio(object.scale_y, ratio);
}

void set_origin_scale2(display_object& object) { set_origin_scale(object, get_proper_resolution()); }

void set_origin_scale3(display_object& object) { set_origin_scale(object, build_resolution()); }

double get_proper_resolution() {
  return conf::is_low_spec() ? enums::RESOLUTION_RATIO_NORMAL() : enums::RESOLUTION_RATIO_PC();
}

// The ratios are divided first, so that equal ones leave the value exactly as it was.
double convert_pos_using_ratio(double value, double ratio) { return value * (ratio / enums::RESOLUTION_RATIO()); }

double convert_pos_using_ratio2(double value) { return convert_pos_using_ratio(value, get_proper_resolution()); }

double convert_pos_using_ratio3(double value) { return convert_pos_using_ratio(value, build_resolution()); }

void clear_bitmap(ptr<image>& picture, const std::string& url) {
  if (!url.empty()) file_loader::getInstance().dispose_img(url);
  discard(picture);
}

ptr<image> set_picture(sprite& container, ptr<image> picture, const ptr<image>& previous, double width, double height) {
  // Returns before the previous picture is removed, so a failed load leaves the old one showing.
  if (!picture) return nullptr;
  if (previous) container.remove_child(*previous);
  if (width != 0) picture->set_width(width);
  if (height != 0) picture->set_height(height);
  container.add_child(picture);
  return picture;
}

void cover(display_object& object, double width, double height) {
  const rect natural = object.local_bounds();
  // Empty bounds would mean dividing by zero below.
  if (natural.empty()) return;
  // The larger scale wins: 100 by 50 over 200 by 200 gives 4, so the picture is 400 by 200 and
  // starts at x = -100.
  const double scale = std::max(width / natural.width, height / natural.height);
  object.set_scale(scale);
  object.set_position((width - natural.width * scale) / 2 - natural.x * scale,
                      (height - natural.height * scale) / 2 - natural.y * scale);
}

bool set_mask(sprite& container) {
  if (container.clip) return false;
  container.clip = container.local_bounds();
  return true;
}

}  // namespace qm::ui
