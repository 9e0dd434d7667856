/*
 * Loads skeleton files and builds armatures from them. A request first tries `join`, which answers
 * it at once for a loaded url or queues it behind a decode in progress. Otherwise the file is
 * fetched, `parse_data` unpacks it and starts decoding its picture, and `finish` answers the
 * queue. Loading goes by url, but `contents_` is keyed by the skeleton's own name, which is what
 * `build_armature` and `get_texture` need.
 */
#include "game/common_lib/skeleton_loader/skeleton_factory.hpp"

#include <fmt/core.h>

#include <filesystem>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/enums.hpp"

namespace qm {
namespace {

constexpr error_label WHEN_READY{"skeleton_factory", "check_img_exist error : "};
constexpr error_label AFTER_DECODING{"skeleton_factory", ""};

}  // namespace

connection skeleton_library::load(const std::string& url, std::function<void()> on_ready, fail_callback on_fail) {
  request<> asked;
  connection waiting = asked.bind(std::move(on_ready), std::move(on_fail));
  if (!join(url, asked)) {
    const auto on_bytes = [this, url, asked](bytes file) {
      // A request that is no longer wanted stops here, before the cost of unpacking and decoding.
      if (asked.wanted()) parse_data(url, file, asked);
    };
    keep(running_, file_loader::getInstance().load_obj(url, on_bytes, asked.failure()));
  }
  return waiting;
}

std::optional<connection> skeleton_library::check_preloading(const std::string& url, std::function<void()> on_ready,
                                                             fail_callback on_fail) {
  // A url whose file is still being fetched is in neither set, so it gives `nullopt` too.
  if (!loaded_dic_.contains(url) && !decoding_.contains(url)) return std::nullopt;
  return load(url, std::move(on_ready), std::move(on_fail));
}

connection skeleton_library::load_data_using_byte_array(const std::string& url, bytes_view file,
                                                        std::function<void()> on_ready, fail_callback on_fail) {
  request<> asked;
  // Bound before parsing, because `parse_data` can settle the request straight away.
  connection waiting = asked.bind(std::move(on_ready), std::move(on_fail));
  parse_data(url, file, asked);
  return waiting;
}

// Both arguments must belong to the same file. With only the url erased, the armature could still
// be built; with only the contents erased, `join` would report success for something that is gone.
void skeleton_library::remove_data(const std::string& url, const std::string& armature_name) {
  loaded_dic_.erase(url);
  contents_.erase(armature_name);
}

ptr<armature> skeleton_library::build_armature(const std::string& name) const {
  const auto found = contents_.find(name);
  return found == contents_.end() ? nullptr : std::make_shared<armature>(found->second.skeleton, found->second.atlas);
}

texture skeleton_library::get_texture(const std::string& armature_name, std::string_view picture_name) const {
  const auto found = contents_.find(armature_name);
  return found == contents_.end() ? texture() : found->second.atlas->get_texture(picture_name);
}

bool skeleton_library::join(const std::string& url, const request<>& asked) {
  if (loaded_dic_.contains(url)) {
    asked.succeed(WHEN_READY);
    return true;
  }
  const auto waiters = decoding_.find(url);
  if (waiters == decoding_.end()) return false;
  waiters->second.push_back(asked);
  return true;
}

void skeleton_library::parse_data(const std::string& url, bytes_view file, const request<>& asked) {
  // Asked again, as things may have changed during the fetch. Two loads of one url that start
  // before either file arrives both fetch it, and the second then joins the decode of the first or
  // finds it loaded.
  if (join(url, asked)) return;
  auto unpacked = read_skeleton_file(file);
  if (!unpacked) return asked.fail(url);

  // Entered before the decode starts, since `finish` takes this entry out and later requests queue
  // in it.
  decoding_[url] = {asked};
  const auto skeleton = std::make_shared<const skeleton_data>(std::move(unpacked->skeleton));
  const auto on_page = [this, url, skeleton, xml = std::move(unpacked->atlas_xml)](std::optional<bitmap> page) {
    // For a url ending in "hero/knight.skel" the atlas is named "knight".
    const std::string name = std::filesystem::path(url).stem().string();
    finish(url, {skeleton, page ? texture_atlas::parse(texture::from_bitmap(*page), xml, name) : nullptr});
  };
  keep(running_, host_ports().pictures.decode(std::move(unpacked->picture), on_page));
}

void skeleton_library::finish(const std::string& url, const content& decoded) {
  // Taken out before anyone is answered, so a callback that loads the same url again cannot change
  // the list during the loop.
  const auto waiters = std::move(decoding_.extract(url).mapped());
  for (const auto& asked : waiters) {
    // A null atlas means that the picture failed. Nothing is registered then, so a later load
    // starts afresh.
    if (!decoded.atlas) {
      asked.fail(url);
      continue;
    }
    // Registered anew for each waiter, since the one before may have removed it.
    contents_[decoded.skeleton->name] = decoded;
    // Both entries are in place before `succeed`, so the callback can build the armature at once.
    loaded_dic_.insert(url);
    asked.succeed(AFTER_DECODING);
  }
}

std::string skeleton_url(std::string_view folder, std::string_view name) {
  // Folder "hero" and name "knight" give "skeleton/hero/knight.skel", which `cached_image` turns
  // into the final url.
  return enums::cached_image(fmt::format("skeleton/{}/{}.skel", folder, name));
}

}  // namespace qm
