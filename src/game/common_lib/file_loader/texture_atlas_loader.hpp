#pragma once

#include "engine/render/texture.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/common_lib/file_loader/request.hpp"

namespace qm {

/// The URLs of an atlas's description and of its page in both forms.
struct atlas_paths {
  std::string xml;
  std::string png;
  std::string atf;

  /// "images/NAME/NAME" in the application package.
  static atlas_paths packaged(const std::string& name);
  /// "images/FOLDER/NAME" in the cache directory, which keeps all compressed pages in "images/atf/".
  static atlas_paths cached(const std::string& folder, const std::string& name);
};

/// Builds a new atlas for every request. Mobile builds read the compressed page, the others the PNG.
class texture_atlas_loader : public singleton<texture_atlas_loader> {
 public:
  connection load(const atlas_paths& paths, std::function<void(std::shared_ptr<texture_atlas>)> on_loaded,
                  fail_callback on_fail = report_load_failure);

 private:
  friend singleton;
  texture_atlas_loader() = default;

  using atlas_request = request<std::shared_ptr<texture_atlas>>;

  void load_page(const atlas_paths& paths, std::string xml, const atlas_request& asked);

  connections running_;
};

}  // namespace qm
