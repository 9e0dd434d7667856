#pragma once

#include "engine/display/display_object.hpp"
#include "engine/render/texture.hpp"

namespace qm::stand_in {

/// A rectangle of one colour with round corners. It needs no picture file.
class rounded_box : public display_object {
 public:
  rounded_box(const rect& placed, double radius, std::uint32_t color);

  /// In its own coordinates; the corners keep their shape when it changes.
  rect area;

  rect local_bounds() const override { return area; }

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  double radius_;
  std::uint32_t color_;
  texture disc_;
};

}  // namespace qm::stand_in
