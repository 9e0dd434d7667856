#pragma once

#include <map>

#include "engine/ports/files.hpp"
#include "engine/render/texture.hpp"
#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/common_lib/file_loader/request.hpp"

namespace qm {

struct skeleton_file;

/// Fetches files by URL. A load calls back once, in a later turn, and not at all once its connection is dropped. Only a
/// cached picture is handed over inside the request.
class file_loader : public event_dispatcher, public singleton<file_loader> {
 public:
  enum load_type { TYPE_IMG, TYPE_SKEL, TYPE_OBJ, TYPE_JSON, TYPE_FONT };
  /// The picture was cached and has been handed over, is being fetched for another, or is fetched now.
  enum img_result { RESULT_IMG_EXIST, RESULT_ADD_READY_VEC, RESULT_LOADING_OK };

  struct [[nodiscard]] img_connection : connection {
    img_result result;
  };

  /// Of any running load.
  static constexpr event<load_progress> EVENT_PROGRESS{"progress"};

  /// A picture on the GPU; its pixels are not kept.
  connection load_texture(const std::string& url, std::function<void(const texture&)> on_loaded,
                          fail_callback on_fail = report_load_failure);
  /// Requests for one picture share one fetch, and the first decides whether the pixels stay cached afterwards.
  img_connection load_img(const std::string& url, std::function<void(const bitmap&)> on_loaded,
                          bool is_dispose_after_complete = false, fail_callback on_fail = report_load_failure);
  /// False when the picture is not cached.
  bool dispose_img(const std::string& url) { return bitmap_dic_.erase(url) > 0; }

  connection load_obj(const std::string& url, std::function<void(bytes)> on_loaded,
                      fail_callback on_fail = report_load_failure) {
    return load_bytes(TYPE_OBJ, url, std::move(on_loaded), std::move(on_fail));
  }
  /// The text as it is; decoding it is the requester's work.
  connection load_json(const std::string& url, std::function<void(std::string)> on_loaded,
                       fail_callback on_fail = report_load_failure) {
    return load_bytes(TYPE_JSON, url, std::move(on_loaded), std::move(on_fail));
  }
  connection load_font(const std::string& url, std::function<void(bytes)> on_loaded,
                       fail_callback on_fail = report_load_failure) {
    return load_bytes(TYPE_FONT, url, std::move(on_loaded), std::move(on_fail));
  }
  connection load_skel(const std::string& url, std::function<void(skeleton_file)> on_loaded,
                       fail_callback on_fail = report_load_failure);

 private:
  friend singleton;
  file_loader() = default;

  struct picture_load {
    std::vector<request<const bitmap&>> requests;
    bool is_dispose_after_complete = false;
  };

  connection load_bytes(load_type type, const std::string& url, std::function<void(bytes)> on_loaded,
                        fail_callback on_fail);
  void fetch(load_type type, const std::string& url, std::function<void(std::optional<bytes>)> on_done);
  void fetch_picture(const std::string& url);
  void complete_load_img(const std::string& url, std::optional<bitmap> decoded);

  std::map<std::string, picture_load> loading_pictures_;
  std::map<std::string, std::shared_ptr<const bitmap>> bitmap_dic_;
  connections running_;
};

}  // namespace qm
