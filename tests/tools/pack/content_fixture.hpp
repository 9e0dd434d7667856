#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/posix/temp_folder.hpp"
#include "pack/pipeline.hpp"

namespace qm::pack {

inline std::string svg(int width, int height, std::string_view body, int left = 0, int top = 0) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}">)"
                     "{4}</svg>",
                     width, height, left, top, body);
}

inline std::string box(int x, int y, int width, int height, std::string_view color) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y, width, height, color);
}

/// Premultiplied, as 0xRRGGBBAA.
inline std::uint32_t pixel_at(const auto& picture, int x, int y) {
  const auto* at = &picture.pixels.at((y * picture.width + x) * 4);
  return std::uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3];
}

/// A content folder for the test to fill, with a cache of its own.
struct sources {
  void write(const fs::path& file, bytes_view text) const { content.write(file, text); }

  /// A new run of one stage.
  pipeline& run(const std::function<void(pipeline&)>& plan) {
    line.emplace(content.path(), cache_folder.path());
    plan(*line);
    line->run();
    return *line;
  }

  const bytes& product(const std::string& path) const { return line->products().at(path); }

  /// One "file: what" a line.
  std::string problems() const {
    std::string listed;
    for (const problem& found : line->problems()) listed += found.file + ": " + found.what + "\n";
    return listed;
  }

  temp_folder content;
  temp_folder cache_folder;
  std::optional<pipeline> line;
};

}  // namespace qm::pack
