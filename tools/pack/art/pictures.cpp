/*
 * Turns the drawings and particle files under the art folder into the pictures and atlases that
 * the game loads. The `plan_` functions register jobs with the pipeline, and the drawing happens
 * inside those jobs, which hold the pipeline by reference, so it must outlive them. Rendered
 * pictures and finished atlases go through the store, so equal inputs need not be worked on twice.
 */
#include "pack/art/pictures.hpp"

#include "engine/motion/particles.hpp"
#include "engine/render/compressed_page.hpp"
#include "engine/render/texture.hpp"
#include "pack/art/page.hpp"
#include "pack/art/svg.hpp"
#include "pack/support/document.hpp"
#include "pack/support/parallel.hpp"

namespace qm::pack {
namespace {

// The ending before the last one decides: "sky.jpg.svg" becomes a JPEG, "sky.svg" does not.
bool is_jpeg(const fs::path& file) { return file.stem().extension() == ".jpg"; }

/// The game draws every emitter with the picture beside it.
void check_emitter(const fs::path& file, const bytes& content) {
  require(particle_config::parse(content).has_value(), "is no particle emitter");
  require(fs::exists(file.parent_path() / "texture.svg"), "has no texture.svg beside it");
}

bytes draw(pipeline& line, const fs::path& file, std::string_view recipe, bytes (*encode)(const bitmap&)) {
  const std::string svg = load_svg(file, line.content());
  // The key holds the drawing's text and not its path, so equal drawings share one result. A
  // change to an encoder needs a new recipe name, or results stored under the old one would still
  // match.
  return line.store().fetch({recipe, painter_version(), svg},
                            [&] { return encode(drawing(svg).render(PICTURE_PIXELS_PER_UNIT)); });
}

/// `product` is without its ending.
void plan_file(pipeline& line, const fs::path& file, const std::string& product) {
  // The path and the product are copied into the job, which may run after this call has returned.
  line.plan(file, [&line, file, product] {
    // Anything but a drawing is delivered unchanged under its own ending; an emitter must first
    // pass its check.
    if (file.extension() != ".svg") {
      const bytes content = read_file(file);
      if (file.extension() == ".pex") check_emitter(file, content);
      line.deliver(product + file.extension().string(), content);
    } else if (is_jpeg(file)) {
      line.deliver(product + ".jpg", draw(line, file, "jpeg 1", encode_jpeg));
    } else {
      line.deliver(product + ".png", draw_picture(line, file));
    }
  });
}

/// Where the game looks for an atlas, without the endings.
struct atlas_paths {
  std::string plain;
  std::string compressed;
};

// For an atlas called "shop" this gives "images/popups/shop/shop" and "images/atf/shop"; "login"
// has "images/login/login" for both.
atlas_paths paths_of(const std::string& atlas) {
  if (atlas == "ingame") return {"images/atlas/ingame4", "images/atf/ingame4"};
  const std::string own_folder = atlas + "/" + atlas;
  if (atlas == "login" || atlas == "common_popup") return {"images/" + own_folder, "images/" + own_folder};
  return {"images/popups/" + own_folder, "images/atf/" + atlas};
}

/// The description, the PNG and the compressed page.
std::vector<bytes> gather(const file_set& pictures) {
  std::vector<cutout> cutouts;
  for (const auto& [name, png] : pictures) cutouts.emplace_back(name, decode_png(png));
  const page packed = pack_page(cutouts);
  const bitmap& pixels = packed.pixels;
  bytes png, blocks;
  // Both encoders only read the pixels and each writes its own result, so they can run side by
  // side.
  parallel_for(2, [&](std::size_t half) { half == 0 ? png = encode_png(pixels) : blocks = encode_astc(pixels); });
  return {describe_page(cutouts, packed, margins::restored), png,
          write_compressed_page({pixels.width, pixels.height, blocks})};
}

void make_atlas(pipeline& line, const fs::path& folder) {
  const std::vector<fs::path> files = find_sources(folder, ".svg");
  std::vector<bytes> drawn(files.size());
  parallel_for(files.size(), [&](std::size_t index) {
    // Each job writes only to its own slot, so no lock is needed, and the order of the files does
    // not depend on which job ends first.
    line.attempt(files[index], [&] { drawn[index] = draw_picture(line, files[index]); });
  });

  file_set pictures;
  for (std::size_t index = 0; index < files.size(); ++index) {
    // A slot that is still empty has no picture to decode and is left out of the atlas.
    if (!drawn[index].empty()) pictures[source_name(files[index], folder)] = std::move(drawn[index]);
  }
  // The names belong in the key as well as the pictures, because the description contains them: a
  // renamed file needs a new atlas.
  cache::inputs key{"atlas 1"};
  for (const auto& [name, png] : pictures) key.insert(key.end(), {name, png});
  std::vector<bytes> made = line.store().fetch_all(key, [&] { return gather(pictures); });

  const atlas_paths paths = paths_of(folder.filename());
  // The indices follow the order in which `gather` returns its three results.
  line.deliver(paths.plain + ".xml", std::move(made.at(0)));
  line.deliver(paths.plain + ".png", std::move(made.at(1)));
  line.deliver(paths.compressed + ".atf", std::move(made.at(2)));
}

void plan_single_files(pipeline& line, bool are_jpeg) {
  const fs::path art = line.content() / "art";
  for (const auto& [folder, place] : {std::pair{"pictures", "images/"}, {"particles", "images/particle/"}}) {
    for (const fs::path& file : find_sources(art / folder)) {
      // Both planners walk the same folders with opposite values here, so a file is planned by
      // exactly one of them.
      if (is_jpeg(file) == are_jpeg) plan_file(line, file, place + source_name(file, art / folder));
    }
  }
}

}  // namespace

bytes draw_picture(pipeline& line, const fs::path& file) { return draw(line, file, "png 1", encode_png); }

void plan_jpeg_pictures(pipeline& line) { plan_single_files(line, true); }

void plan_pictures(pipeline& line) {
  plan_single_files(line, false);
  // The icon lies directly in the art folder, which the walk over the two subfolders does not
  // reach.
  plan_file(line, line.content() / "art/icon.svg", "embedded/icon");
}

void plan_atlases(pipeline& line) {
  // With an error code a folder that is not there gives an empty loop instead of an exception, so
  // content without atlases is fine.
  std::error_code missing;
  for (const fs::path& folder : fs::directory_iterator(line.content() / "art/atlases", missing)) {
    if (fs::is_directory(folder)) line.plan(folder, [&line, folder] { make_atlas(line, folder); });
  }
}

}  // namespace qm::pack
