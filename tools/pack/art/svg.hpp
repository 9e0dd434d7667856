#pragma once

#include <map>
#include <set>

#include "engine/ports/pictures.hpp"
#include "engine/runtime/geometry.hpp"
#include "pack/support/files.hpp"

struct _RsvgHandle;

namespace qm::pack {

/// The text of an SVG file with the "_defs.svg" of its folder, and of those above it up to `content`, spliced in.
/// Each `<?borrow PATH?>` in it gives way to the elements of that SVG under `content`, as definitions.
/// Throws when something that is drawn refers to an id that is not there.
std::string load_svg(const fs::path& file, const fs::path& content);

/// Swaps "#rrggbb" colours, all at once and whatever their case.
std::string apply_palette(std::string svg, const std::map<std::string, std::string>& palette);
/// Removes the elements whose "data-option" is not among the options, and those whose "data-unless" is.
std::string apply_options(const std::string& svg, const std::set<std::string>& options);
/// The ids of the groups directly inside the root, back to front.
std::vector<std::string> top_level_groups(const std::string& svg);
std::string escape_xml(std::string_view text);

/// The versions of the libraries that draw, for cache keys.
std::string painter_version();

/// An SVG that is ready to be drawn.
class drawing {
 public:
  explicit drawing(const std::string& svg);

  /// Its "viewBox".
  const rect& frame() const { return frame_; }
  /// The whole frame; given an id, with only that element in it.
  bitmap render(double pixels_per_unit, const std::string& id = {}) const;

 private:
  std::shared_ptr<_RsvgHandle> handle_;
  rect frame_;
};

}  // namespace qm::pack
