/*
 * Makes one contact sheet out of rigs and SVGs. The sources are first spread out into files, which
 * are drawn or built side by side, with failures reported to the pipeline. Rigs then pass one
 * after another through a single headless engine on the calling thread, since they share its
 * display tree and screen. That yields a list of labelled tiles in file order. Finally each tile
 * is rendered through a small SVG, side by side again, and pasted into a grid of equal cells.
 */
#include "pack/sheet.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "engine/motion/armature.hpp"
#include "host/headless/headless_host.hpp"
#include "host/posix/codecs.hpp"
#include "host/posix/temp_folder.hpp"
#include "pack/art/pictures.hpp"
#include "pack/art/raster.hpp"
#include "pack/art/skeletons.hpp"
#include "pack/art/svg.hpp"
#include "pack/support/parallel.hpp"

namespace qm::pack {
namespace {

// Both sides of the headless screen, in pixels. It also limits how large shoot() can show a frame.
constexpr int STAGE_SIDE = 1024;
/// How far a film shows beyond the drawing's frame on each side, for leaps and swings.
constexpr double FILM_MARGIN = 0.12;
// Kept free at the left, right and top; the label's strip takes the bottom.
constexpr int TILE_BORDER = 4;
constexpr int LABEL_HEIGHT = 26;

struct tile {
  std::string label;
  bitmap picture;
};

/// The engine, with one figure at a time in front of a plain backdrop.
class studio {
 public:
  explicit studio(std::uint32_t background) : host_(host_options(data_)) {
    const auto backdrop = display_tree::getInstance().root().add<image>(texture::white());
    backdrop->set_size(STAGE_SIDE, STAGE_SIDE);
    backdrop->color = background;
  }

  /// What `frame` shows of the figure, that long into the animation.
  bitmap shoot(const skeleton_file& file, const rect& frame, const std::string& animation, double seconds) {
    const auto atlas = texture_atlas::parse(texture::from_bitmap(decode_png(file.picture)), file.atlas_xml);
    const auto figure =
        display_tree::getInstance().root().add<armature>(std::make_shared<skeleton_data>(file.skeleton), atlas);
    // The longer side must fit the screen: a frame of 2048 by 1000 units is drawn at 0.5 at most,
    // so 1024 by 500 pixels.
    const double scale = std::min(PICTURE_PIXELS_PER_UNIT, STAGE_SIDE / std::max(frame.width, frame.height));
    figure->set_scale(scale);
    // Brings the frame's top left corner to the screen's origin, where the crop below starts. At a
    // scale of 0.5, a frame that begins at x = -100 puts the figure at 50.
    figure->set_position(-frame.x * scale, -frame.y * scale);
    figure->play_animation(animation);
    // Each shot has a new figure, so the time counts from the animation's start, whatever was shot
    // before.
    figure->advance(seconds);

    const bitmap screen = host_.screenshot();
    // Otherwise the next shot would show this figure too.
    figure->remove_from_parent();
    host_.frames();
    return crop(screen, {0, 0, static_cast<int>(frame.width * scale), static_cast<int>(frame.height * scale)});
  }

 private:
  static headless_options host_options(const temp_folder& data) {
    headless_options options;
    options.width = options.height = STAGE_SIDE;
    options.package = options.data_dir = data.path();
    options.render = true;
    return options;
  }

  // Must stay above the host, whose options take this folder's path while the members are
  // constructed in order.
  temp_folder data_;
  headless_host host_;
};

/// With "9" before "10".
bool comes_before(const fs::path& first, const fs::path& second) {
  const auto key = [](const fs::path& file) {
    // The folder decides first, then the leading number, then the whole name. A name with no
    // leading digits counts as 0 and so comes before "1.svg".
    return std::tuple{file.parent_path(), std::atoi(file.filename().c_str()), file.filename()};
  };
  return key(first) < key(second);
}

/// A folder stands for its rigs, or for its SVGs when it has none.
std::vector<fs::path> files_of(const std::vector<fs::path>& sources) {
  std::vector<fs::path> files;
  for (const fs::path& source : sources) {
    // Throws for a path that does not exist, and since this runs outside attempt(), that ends the
    // whole sheet.
    const fs::path path = fs::canonical(source);
    std::vector<fs::path> found = fs::is_directory(path) ? find_sources(path, ".json") : std::vector{path};
    if (found.empty()) found = find_sources(path, ".svg");
    // Sorted within one source, so the sources themselves keep the order they were given in.
    std::ranges::sort(found, comes_before);
    files.insert(files.end(), found.begin(), found.end());
  }
  return files;
}

/// A figure is best known by how it stands; one that never does, by the height of its act.
tile portrait(studio& camera, const skeleton_file& file, const rect& frame) {
  // The first looping animation is shown at its start. Without one, the first animation is shown a
  // third of the way in: at 0.5 seconds of 1.5.
  const auto& animations = file.skeleton.animations;
  const auto idle = std::ranges::find(animations, true, &skeleton_data::animation::loops);
  if (idle != animations.end()) return {file.skeleton.name, camera.shoot(file, frame, idle->name, 0)};
  return {file.skeleton.name, camera.shoot(file, frame, animations[0].name, animations[0].duration / 3)};
}

// The number of frames is the sheet's number of columns, so on a sheet of rigs alone each
// animation fills one row.
void add_film(std::vector<tile>& tiles, studio& camera, const skeleton_file& file, const rect& frame, int frames) {
  const double spare_x = frame.width * FILM_MARGIN, spare_y = frame.height * FILM_MARGIN;
  // A frame of 100 by 200 at the origin becomes one of 124 by 248 at (-12, -24).
  const rect wide{frame.x - spare_x, frame.y - spare_y, frame.width + 2 * spare_x, frame.height + 2 * spare_y};
  for (const auto& animation : file.skeleton.animations) {
    for (int index = 0; index < frames; ++index) {
      // The middle of each equal slice: 8 frames of 2 seconds fall at 0.125, 0.375 and so on to
      // 1.875. A loop's matching first and last poses are thus not both shown.
      const double seconds = animation.duration * (index + 0.5) / frames;
      tiles.push_back({fmt::format("{} {:.2f}", animation.name, seconds),  //
                       camera.shoot(file, wide, animation.name, seconds)});
    }
  }
}

std::vector<tile> make_tiles(pipeline& line, const sheet_options& options) {
  const std::vector<fs::path> files = files_of(options.sources);
  // One slot for each file, so the jobs write without a lock and the order of files is kept. A
  // slot that a failed job leaves empty gets no tile.
  std::vector<std::optional<rigged_figure>> figures(files.size());
  std::vector<bytes> pictures(files.size());
  parallel_for(files.size(), [&](std::size_t index) {
    const fs::path& file = files[index];
    line.attempt(file, [&] {
      if (file.extension() == ".json") {
        figures[index] = make_skeleton(line, file);
      } else {
        pictures[index] = draw_picture(line, file);
      }
    });
  });

  std::vector<tile> tiles;
  // Made at the first rig, so that a sheet of SVGs does not start the engine.
  std::optional<studio> camera;
  for (std::size_t index = 0; index < files.size(); ++index) {
    if (const auto& figure = figures[index]) {
      if (!camera) camera.emplace(options.background);
      if (options.film) {
        add_film(tiles, *camera, figure->file, figure->frame, options.columns);
      } else {
        tiles.push_back(portrait(*camera, figure->file, figure->frame));
      }
    } else if (!pictures[index].empty()) {
      tiles.push_back({source_name(files[index], files[index].parent_path()), decode_png(pictures[index])});
    }
  }
  return tiles;
}

/// The picture is fitted above its label, and never enlarged.
bitmap draw_tile(const tile& shown, int width, int height, std::uint32_t background) {
  const double room_x = width - 2 * TILE_BORDER, room_y = height - TILE_BORDER - LABEL_HEIGHT;
  // In a tile of 240 by 180 the room is 232 by 150, so a picture of 464 by 300 is halved.
  const double scale = std::min({1.0, room_x / shown.picture.width, room_y / shown.picture.height});
  const double drawn_x = shown.picture.width * scale, drawn_y = shown.picture.height * scale;
  // The background is written as six hex digits, so it has to be a plain RGB value without alpha
  // bits.
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                R"(viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="#{2:06x}"/>)",
                                width, height, background);
  svg += fmt::format(R"(<image x="{:.0f}" y="{:.0f}" width="{}" height="{}" href="data:image/png;base64,{}"/>)",
                     (width - drawn_x) / 2, TILE_BORDER + (room_y - drawn_y) / 2, drawn_x, drawn_y,
                     posix_codecs().base64_encode(encode_png(shown.picture)));
  // The baseline lies a third of the label strip above the bottom edge, 8 pixels in whole numbers.
  svg += fmt::format(R"(<text x="50%" y="{}" text-anchor="middle" font-family="Cherry Bomb" font-size="15" )"
                     R"(fill="#fff">{}</text></svg>)",
                     height - LABEL_HEIGHT / 3, escape_xml(shown.label));
  return drawing(svg).render(1);
}

}  // namespace

bitmap draw_sheet(pipeline& line, const sheet_options& options) {
  const std::vector<tile> tiles = make_tiles(line, options);
  // Also reached when each file failed; the reasons are then among the pipeline's problems.
  if (tiles.empty()) throw std::runtime_error("there is nothing to show");

  const int count = static_cast<int>(tiles.size()), columns = std::min(options.columns, count);
  double mean_aspect = 0;
  for (const tile& each : tiles) mean_aspect += 1.0 * each.picture.height / each.picture.width / count;
  const int width = options.tile_width;
  // All tiles share the height that suits the mean shape: at 240 wide and a mean aspect of 0.75,
  // that is 174 + 4 + 26 = 204. Taller pictures are shrunk to fit.
  const int height = static_cast<int>(std::ceil((width - 2 * TILE_BORDER) * mean_aspect)) + TILE_BORDER + LABEL_HEIGHT;

  // Rounded up: 10 tiles in 8 columns take 2 rows.
  const int rows = (count + columns - 1) / columns;
  // Fills the cells after the last tile with background. It needs one pixel because draw_tile()
  // divides by the picture's size.
  const tile blank{"", clear_bitmap(1, 1)};
  bitmap sheet = clear_bitmap(columns * width, rows * height);
  parallel_for(rows * columns, [&](std::size_t index) {
    const int at = static_cast<int>(index);
    // With 8 columns, index 10 is the third cell of the second row. Each job pastes into a cell of
    // its own.
    paste_extruded(sheet, {at % columns * width, at / columns * height, width, height},
                   draw_tile(at < count ? tiles[index] : blank, width, height, options.background), 0);
  });
  return sheet;
}

}  // namespace qm::pack
