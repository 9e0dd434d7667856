#pragma once

#include <string>

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm::ui {

/// The whole x that centres a width in the play region, beside the controller column; 0 gives the region's centre line.
double calc_play_region_center_x(double width);
double calc_play_region_center_y(double height);

/// Makes an object that stands in a layer draw at `ratio` screen pixels a unit, in place of the layer's own.
void set_origin_scale(display_object& object, double ratio);
/// With `get_proper_resolution`.
void set_origin_scale2(display_object& object);
/// With the ratio that this build is laid out for.
void set_origin_scale3(display_object& object);
double get_proper_resolution();
double convert_pos_using_ratio(double value, double ratio);
double convert_pos_using_ratio2(double value);
double convert_pos_using_ratio3(double value);

/// Discards a picture and, when given its URL, makes the file loader forget it.
void clear_bitmap(ptr<image>& picture, const std::string& url = "");
/// Puts a picture in the place of the previous one, which may be null. A size of 0 is left as it is.
ptr<image> set_picture(sprite& container, ptr<image> picture, const ptr<image>& previous, double width = 0,
                       double height = 0);
/// Scales an object evenly until it covers a width and a height from (0, 0), and centres it on them: a picture of
/// another shape loses its edges rather than being squeezed.
void cover(display_object& object, double width, double height);
/// Clips a container to what it covers now; false when it is clipped already.
bool set_mask(sprite& container);

}  // namespace qm::ui
