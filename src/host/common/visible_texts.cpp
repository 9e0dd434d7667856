/*
 * Walks the display tree and then the overlay from their roots, handing the transform and the clip
 * down to the children. Since the overlay comes second and children are visited in order,
 * `find_text` can take the last match as the topmost.
 */
#include "host/common/visible_texts.hpp"

#include <cmath>

#include "engine/display/display_tree.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

void collect(const display_object& object, const matrix& outer, rect clip, std::vector<visible_text>& found) {
  if (!object.visible || object.alpha <= 0) return;
  const matrix transform = outer * object.transform();

  if (const auto* field = dynamic_cast<const text_field*>(&object); field && !field->text().empty()) {
    const rect bounds = transform.apply(field->text_bounds());
    const rect unclipped = bounds.intersected(clip);
    // The length of the transform's second column is its vertical scale, also when turned: (0, 2)
    // and (-2, 0) both draw size 10 as 20.
    const double size = field->drawn_size() * std::hypot(transform.c, transform.d);
    if (!unclipped.empty()) found.push_back({field, bounds, unclipped, size});
  } else if (const auto* parent = dynamic_cast<const sprite*>(&object)) {
    // `clip` is this call's own copy, so narrowing it reaches the children but not the siblings.
    if (parent->clip) clip = clip.intersected(transform.apply(*parent->clip));
    for (const auto& child : parent->children()) collect(*child, transform, clip, found);
  }
}

}  // namespace

std::vector<visible_text> visible_texts() {
  const rect screen{0, 0, static_cast<double>(device().screen_width), static_cast<double>(device().screen_height)};
  std::vector<visible_text> found;
  collect(display_tree::getInstance().root(), {}, screen, found);
  collect(display_tree::getInstance().overlay_root(), {}, screen, found);
  return found;
}

std::optional<visible_text> find_text(std::string_view text) {
  std::optional<visible_text> topmost;
  for (const visible_text& each : visible_texts()) {
    if (each.field->text() == text) topmost = each;
  }
  return topmost;
}

}  // namespace qm
