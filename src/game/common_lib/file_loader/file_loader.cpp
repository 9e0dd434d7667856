/*
 * Loads files through the host's port and answers each requester through a `request`, which refers
 * to the callbacks only weakly. The requester's connection keeps those callbacks alive, while
 * `running_` holds the fetch itself, so letting go silences the answer without stopping the load.
 * Pictures take a longer path: requests for one URL gather in `loading_pictures_`, the file is
 * fetched and decoded once, and the result passes through `bitmap_dic_` to all of them.
 */
#include "game/common_lib/file_loader/file_loader.hpp"

#include "engine/motion/skeleton.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/log/log.hpp"

namespace qm {
namespace {

// Indexed by `load_type`, so the order must match that enum.
constexpr const char* TYPE_NAMES[] = {"picture", "skeleton", "file", "text", "font"};
constexpr error_label FROM_CACHE{"file_loader", "check_img_exist error : "};

}  // namespace

connection file_loader::load_texture(const std::string& url, std::function<void(const texture&)> on_loaded,
                                     fail_callback on_fail) {
  // Requesters that share a fetch still get a texture each, since every one of them uploads the
  // bitmap.
  const auto upload = [on_loaded = std::move(on_loaded)](const bitmap& picture) {
    on_loaded(texture::from_bitmap(picture));
  };
  return load_img(url, upload, true, std::move(on_fail));
}

file_loader::img_connection file_loader::load_img(const std::string& url, std::function<void(const bitmap&)> on_loaded,
                                                  bool is_dispose_after_complete, fail_callback on_fail) {
  request<const bitmap&> asked;
  connection waiting = asked.bind(std::move(on_loaded), std::move(on_fail));

  if (const auto cached = bitmap_dic_.find(url); cached != bitmap_dic_.end()) {
    // The callback may dispose of the picture.
    const auto picture = cached->second;
    // Runs the callback before this method returns, so the caller does not have the connection
    // yet.
    asked.succeed(*picture, FROM_CACHE);
    return {waiting, RESULT_IMG_EXIST};
  }

  // For a URL that is already loading this leaves the entry as it is, so a later request's
  // `is_dispose_after_complete` is ignored.
  const auto [load, is_new] = loading_pictures_.try_emplace(url, picture_load{{}, is_dispose_after_complete});
  load->second.requests.push_back(asked);
  if (is_new) fetch_picture(url);
  return {waiting, is_new ? RESULT_LOADING_OK : RESULT_ADD_READY_VEC};
}

connection file_loader::load_bytes(load_type type, const std::string& url, std::function<void(bytes)> on_loaded,
                                   fail_callback on_fail) {
  request<bytes> asked;
  connection waiting = asked.bind(std::move(on_loaded), std::move(on_fail));
  fetch(type, url,
        [url, asked](std::optional<bytes> file) { file ? asked.succeed(std::move(*file)) : asked.fail(url); });
  return waiting;
}

connection file_loader::load_skel(const std::string& url, std::function<void(skeleton_file)> on_loaded,
                                  fail_callback on_fail) {
  request<skeleton_file> asked;
  connection waiting = asked.bind(std::move(on_loaded), std::move(on_fail));
  fetch(TYPE_SKEL, url, [url, asked](std::optional<bytes> file) {
    // A file that arrives but cannot be unpacked fails in the same way as a missing one.
    auto unpacked = file ? read_skeleton_file(*file) : std::nullopt;
    unpacked ? asked.succeed(std::move(*unpacked)) : asked.fail(url);
  });
  return waiting;
}

void file_loader::fetch(load_type type, const std::string& url, std::function<void(std::optional<bytes>)> on_done) {
  const auto on_progress = [this](load_progress progress) { dispatch(EVENT_PROGRESS, progress); };
  const auto on_end = [type, url, on_done = std::move(on_done)](std::optional<bytes> file) {
    if (!file)
      logic::log::print_trace("file_loader", std::string("onFailLoad : no ") + TYPE_NAMES[type] + " at " + url);
    on_done(std::move(file));
  };
  keep(running_, host_ports().files.load(url, on_end, on_progress));
}

void file_loader::fetch_picture(const std::string& url) {
  fetch(TYPE_IMG, url, [this, url](std::optional<bytes> file) {
    const auto complete = [this, url](std::optional<bitmap> decoded) { complete_load_img(url, std::move(decoded)); };
    // A missing file skips decoding but still goes to `complete`, because the waiting requests
    // must be answered and their entry removed.
    file ? keep(running_, host_ports().pictures.decode(std::move(*file), complete)) : complete(std::nullopt);
  });
}

void file_loader::complete_load_img(const std::string& url, std::optional<bitmap> decoded) {
  // Taken out before any callback runs, so a callback that asks for the same URL again does not
  // join a finished load. The entry exists because only the request that creates it starts a
  // fetch.
  const picture_load load = std::move(loading_pictures_.extract(url).mapped());
  if (!decoded) {
    for (const auto& asked : load.requests) asked.fail(url);
    return;
  }

  // This reference keeps the pixels alive for the remaining requesters if one of them disposes of
  // the cached picture.
  const auto picture = std::make_shared<const bitmap>(std::move(*decoded));
  bitmap_dic_[url] = picture;
  for (const auto& asked : load.requests) asked.succeed(*picture);
  // Comes last, so callbacks that ask for this picture again still find it cached.
  if (load.is_dispose_after_complete) dispose_img(url);
}

}  // namespace qm
