/*
 * Loads an atlas in two steps, first the XML description and then the page, and joins them into a
 * `texture_atlas`. One `request` is carried through both steps, so a failure in either reaches the
 * requester with the URL of the file at fault. The loader holds the connections of both steps
 * itself, and the requester holds only that of the final answer.
 */
#include "game/common_lib/file_loader/texture_atlas_loader.hpp"

#include <filesystem>

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/conf.hpp"
#include "game/logic/enums.hpp"

namespace qm {

atlas_paths atlas_paths::packaged(const std::string& name) {
  const std::string stem = enums::packaged_image(name + '/' + name);
  return {stem + ".xml", stem + ".png", stem + ".atf"};
}

atlas_paths atlas_paths::cached(const std::string& folder, const std::string& name) {
  const std::string stem = enums::cached_image(folder + '/' + name);
  // The folder is left out here: for folder "a" and name "b", the description is "a/b.xml" but the
  // page is "atf/b.atf".
  return {stem + ".xml", stem + ".png", enums::cached_image("atf/" + name + ".atf")};
}

connection texture_atlas_loader::load(const atlas_paths& paths,
                                      std::function<void(std::shared_ptr<texture_atlas>)> on_loaded,
                                      fail_callback on_fail) {
  atlas_request asked;
  connection waiting = asked.bind(std::move(on_loaded), std::move(on_fail));
  const auto on_xml = [this, paths, asked](bytes xml) {
    // Saves fetching the page when the requester let go while the description was loading.
    if (asked.wanted()) load_page(paths, std::move(xml), asked);
  };
  keep(running_, file_loader::getInstance().load_obj(paths.xml, on_xml, asked.failure()));
  return waiting;
}

void texture_atlas_loader::load_page(const atlas_paths& paths, std::string xml, const atlas_request& asked) {
  const std::string url = conf::is_mobile() ? paths.atf : paths.png;
  const auto make_atlas = [url, xml_url = paths.xml, xml = std::move(xml), asked](const texture& page) {
    // The file arrived but gave no usable texture, so the page is blamed; a failed parse below
    // blames the description.
    if (!page) return asked.fail(url);
    const auto atlas = texture_atlas::parse(page, xml, std::filesystem::path(xml_url).stem().string());
    atlas ? asked.succeed(atlas) : asked.fail(xml_url);
  };

  auto& loader = file_loader::getInstance();
  if (conf::is_mobile()) {
    // Compressed pages are fetched as plain bytes, because `load_texture` would try to decode them
    // as a picture.
    const auto on_atf = [make_atlas](bytes file) { make_atlas(texture::from_compressed(file)); };
    keep(running_, loader.load_obj(url, on_atf, asked.failure()));
  } else {
    keep(running_, loader.load_texture(url, make_atlas, asked.failure()));
  }
}

}  // namespace qm
