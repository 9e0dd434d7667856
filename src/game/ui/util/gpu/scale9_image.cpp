/*
 * Cuts a texture into a three by three grid of images and arranges them again at each resize.
 * Column widths and row heights are the layout state: the constructor measures them from the
 * texture, the two size setters change only the middle entry, and lay_out() places the pieces from
 * them.
 */
#include "game/ui/util/gpu/scale9_image.hpp"

#include <numeric>

namespace qm::ui {
namespace {

// Types count row by row: 5 is column 2 of row 1, so x sums the first two columns.
rect cell(const std::array<double, 3>& columns, const std::array<double, 3>& rows, std::size_t type) {
  const std::size_t column = type % columns.size(), row = type / columns.size();
  return {std::accumulate(columns.begin(), columns.begin() + column, 0.0),
          std::accumulate(rows.begin(), rows.begin() + row, 0.0), columns[column], rows[row]};
}

}  // namespace

scale9_image::scale9_image(const texture& whole, const rect& grid)
    : columns_{grid.x, grid.width, whole.width() - grid.right()},
      rows_{grid.y, grid.height, whole.height() - grid.bottom()} {
  for (std::size_t type = 0; type < pieces_.size(); ++type) {
    const rect region = cell(columns_, rows_, type);
    if (!region.empty()) pieces_[type] = add<image>(whole.part(region));
  }
  lay_out();
}

void scale9_image::set_width(double value) {
  // With sides of 10 and 10, a width of 50 leaves 30 for the middle, and 15 leaves 0 instead of a
  // negative size.
  columns_[1] = std::max(0.0, value - columns_[0] - columns_[2]);
  lay_out();
}

void scale9_image::set_height(double value) {
  rows_[1] = std::max(0.0, value - rows_[0] - rows_[2]);
  lay_out();
}

void scale9_image::set_smoothing(sampling smoothing) {
  for (const auto& each : pieces_) {
    if (each) each->smoothing = smoothing;
  }
}

void scale9_image::lay_out() {
  for (std::size_t type = 0; type < pieces_.size(); ++type) {
    if (!pieces_[type]) continue;
    const rect place = cell(columns_, rows_, type);
    pieces_[type]->set_position(place.x, place.y);
    pieces_[type]->set_size(place.width, place.height);
  }
}

}  // namespace qm::ui
