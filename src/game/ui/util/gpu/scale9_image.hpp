#pragma once

#include <array>

#include "engine/display/image.hpp"
#include "engine/display/sprite.hpp"

namespace qm::ui {

/// A picture in nine pieces, which stretches its middle and keeps its corners when it is resized.
class scale9_image : public sprite {
 public:
  enum piece_type {
    TYPE_TOP_LEFT,
    TYPE_TOP_CENTER,
    TYPE_TOP_RIGHT,
    TYPE_MID_LEFT,
    TYPE_MID_CENTER,
    TYPE_MID_RIGHT,
    TYPE_BTM_LEFT,
    TYPE_BTM_CENTER,
    TYPE_BTM_RIGHT,
  };

  /// `grid` is the middle, in the coordinates of the untrimmed picture.
  scale9_image(const texture& whole, const rect& grid);

  void set_width(double value) override;
  void set_height(double value) override;
  void set_smoothing(sampling smoothing);

  /// Null where the grid leaves no room for that piece.
  const image* piece(piece_type type) const { return pieces_[type].get(); }

 private:
  static constexpr int SIDE = 3;
  using spans = std::array<double, SIDE>;

  void lay_out();

  spans columns_;
  spans rows_;
  std::array<ptr<image>, SIDE * SIDE> pieces_;
};

}  // namespace qm::ui
