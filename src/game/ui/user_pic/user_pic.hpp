#pragma once

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm::ui {

struct user_pic_options {
  double x = 0, y = 0;
  /// Without these a picture has its own size.
  std::optional<double> width, height;
  /// Catches touches and bounces under them.
  bool bounces = false;
  /// The weights of red, green and blue in the grey picture; -1 is the usual one.
  float r = -1, g = -1, b = -1;
};

/// A place for a picture that arrives later, and may be replaced.
class user_pic : public sprite {
 public:
  explicit user_pic(const user_pic_options& options = {});

  /// Takes the place of a load that is under way. The previous picture stays until this one arrives, if it does.
  void set_pic_using_url(const std::string& url);
  bool set_pic_using_bitmap(const bitmap& picture) { return set_pic_using_texture(texture::from_bitmap(picture)); }
  /// False for an empty one.
  bool set_pic_using_texture(const texture& picture);

  void set_gray_filter();
  void reset_filter() { filter.reset(); }
  /// Hides the picture until the next, and drops the grey.
  void reset();
  void clear();

 private:
  user_pic_options options_;
  ptr<image> img_pic_;
  connection loading_;
};

}  // namespace qm::ui
