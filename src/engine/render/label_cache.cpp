/*
 * Answers requests for rasterised text from a map, and on a miss packs the new picture into one of
 * a few shared pages. `get` rasterises, adds a border, reserves a place on a shelf and writes the
 * pixels there. Labels name their sheet by its index, and the frame counter decides which sheet
 * may be emptied, so `begin_frame` has to advance it before a frame's labels are marked.
 */
#include "engine/render/label_cache.hpp"

#include <utility>

#include "engine/ports/ports.hpp"
#include "engine/render/texture_page.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

constexpr int SHEET_SIDE = 1024;
constexpr std::size_t USUAL_SHEETS = 3;
constexpr int SHELF_STEP = 8;

/// The clear border keeps a label's neighbours from bleeding into it.
bitmap with_border(const bitmap& inner) {
  constexpr std::size_t PIXEL = 4;
  bitmap outer{inner.width + 2, inner.height + 2, {}};
  outer.pixels.resize(PIXEL * outer.width * outer.height);
  // The rows are counted from the pixels, so a text without any copies nothing, and the 1 keeps a
  // width of 0 from dividing.
  for (std::size_t row = 0; row < inner.pixels.size() / PIXEL / std::max(inner.width, 1); ++row) {
    std::copy_n(&inner.pixels[PIXEL * row * inner.width], PIXEL * inner.width,
                &outer.pixels[PIXEL * ((row + 1) * outer.width + 1)]);
  }
  return outer;
}

}  // namespace

std::optional<point> label_cache::sheet::reserve(int width, int height) {
  // Rounding up to a multiple of 8 lets similar labels share a shelf: heights 17 to 24 all go on
  // one of 24.
  const int shelf_height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  const auto has_room = [&](const shelf& row) {
    return row.height == shelf_height && row.filled + width <= page.width();
  };
  auto row = std::find_if(shelves.begin(), shelves.end(), has_room);
  if (row == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > page.height() || width > page.width()) return std::nullopt;
    row = shelves.insert(row, {top, shelf_height, 0});
  }
  // A shelf may hang over the bottom of a page whose height is no multiple of 8. At 1100, a label
  // 4 high can open a shelf at 1096, where one 8 high has no room.
  if (row->top + height > page.height()) return std::nullopt;
  return point{static_cast<double>(std::exchange(row->filled, row->filled + width)), static_cast<double>(row->top)};
}

std::pair<std::size_t, point> label_cache::reserve(int width, int height) {
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    if (const auto place = sheets_[i].reserve(width, height)) return {i, *place};
  }

  auto chosen =
      std::min_element(sheets_.begin(), sheets_.end(), [](auto& a, auto& b) { return a.last_used < b.last_used; });
  // If even the longest unused sheet is marked for this frame, all are. The batches listed so far
  // are drawn only later, so writing over their pixels would spoil them, and a sheet is added.
  if (sheets_.size() < USUAL_SHEETS || chosen->last_used == frame_) chosen = sheets_.emplace(sheets_.end());
  const auto index = static_cast<std::size_t>(chosen - sheets_.begin());
  empty_sheet(index);
  chosen->begun = frame_;
  did_add_page_ = did_add_page_ || !chosen->page;
  if (chosen->page.width() < width || chosen->page.height() < height) {
    chosen->page = texture::from_bitmap({std::max(width, SHEET_SIDE), std::max(height, SHEET_SIDE), {}}, 1);
  }
  // The sheet has no shelves now and its page is large enough, so a place is found.
  return {index, *chosen->reserve(width, height)};
}

void label_cache::empty_sheet(std::size_t index) {
  std::erase_if(labels_, [&](const auto& entry) { return entry.second->sheet == index; });
  sheets_[index].shelves.clear();
}

void label_cache::begin_frame() {
  ++frame_;
  // One text that is always on show holds a whole page, so for each page too many the oldest is given up. Not twice
  // running: then the screen really needs them all.
  const auto pages = std::count_if(sheets_.begin(), sheets_.end(), [](auto& each) { return bool(each.page); });
  // The exchange stands first so that the flag is cleared in each frame, whatever the other
  // conditions say.
  did_drop_page_ = std::exchange(did_add_page_, false) && !did_drop_page_ && std::cmp_greater(pages, USUAL_SHEETS);
  if (!did_drop_page_) return;

  const auto age = [this](const sheet& each) { return each.page ? frame_ - each.begun : 0; };
  const auto oldest =
      std::max_element(sheets_.begin(), sheets_.end(), [&](auto& a, auto& b) { return age(a) < age(b); });
  // The slot stays in the list, as the other sheets' indexes must not shift. With `last_used` back
  // at 0 it is soon chosen again.
  empty_sheet(static_cast<std::size_t>(oldest - sheets_.begin()));
  *oldest = {};
}

std::shared_ptr<const label> label_cache::get(const text_block& block, double pixels_per_unit) {
  key wanted{block, pixels_per_unit};
  if (const auto found = labels_.find(wanted); found != labels_.end()) return found->second;

  const text_picture set = host_ports().text.rasterize(block, pixels_per_unit);
  const bitmap pixels = with_border(set.pixels);
  const auto [index, place] = reserve(pixels.width, pixels.height);
  const texture& page = sheets_[index].page;
  page.page()->write(static_cast<int>(place.x), static_cast<int>(place.y), pixels);

  // Half of the border is shown, so that the edge is smooth and no sample reaches past it.
  const rect region{place.x + 0.5, place.y + 0.5, pixels.width - 1.0, pixels.height - 1.0};
  // The text begins one pixel inside the border and the region half a pixel inside it, hence the
  // 0.5 taken off the offset. A text 10 wide is stored 12 wide and shown 11 wide.
  auto made =
      std::make_shared<label>(label{page.part(region), {set.left - 0.5, set.top - 0.5}, pixels_per_unit, index});
  return labels_[std::move(wanted)] = std::move(made);
}

}  // namespace qm
