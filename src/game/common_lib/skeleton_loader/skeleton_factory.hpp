#pragma once

#include <map>
#include <set>

#include "engine/motion/armature.hpp"
#include "game/common_lib/file_loader/request.hpp"

namespace qm {

/// Parses each animation file once, however many ask for it, and builds armatures from what it holds. Files go by
/// their URL, their contents by the armature's name. A file that is ready calls back inside the request.
class skeleton_library {
 public:
  /// Fetches the file unless it is ready or being decoded.
  connection load(const std::string& url, std::function<void()> on_ready, fail_callback on_fail = report_load_failure);

  /// Nothing when the file is neither ready nor being decoded.
  std::optional<connection> check_preloading(const std::string& url, std::function<void()> on_ready,
                                             fail_callback on_fail = report_load_failure);
  connection load_data_using_byte_array(const std::string& url, bytes_view file, std::function<void()> on_ready,
                                        fail_callback on_fail = report_load_failure);
  /// Armatures that were built keep what they need.
  void remove_data(const std::string& url, const std::string& armature_name);

  /// Null for a name that is not loaded.
  ptr<armature> build_armature(const std::string& name) const;
  texture get_texture(const std::string& armature_name, std::string_view picture_name) const;

 protected:
  skeleton_library() = default;

 private:
  struct content {
    std::shared_ptr<const skeleton_data> skeleton;
    std::shared_ptr<const texture_atlas> atlas;
  };

  bool join(const std::string& url, const request<>& asked);
  void parse_data(const std::string& url, bytes_view file, const request<>& asked);
  void finish(const std::string& url, const content& decoded);

  std::map<std::string, content> contents_;
  std::set<std::string> loaded_dic_;
  std::map<std::string, std::vector<request<>>> decoding_;
  connections running_;
};

class skeleton_factory : public skeleton_library, public singleton<skeleton_factory> {
  friend singleton;
  skeleton_factory() = default;
};

/// The same for the classic display list.
class skeleton_native_factory : public skeleton_library, public singleton<skeleton_native_factory> {
  friend singleton;
  skeleton_native_factory() = default;
};

/// The URL of "images/skeleton/FOLDER/NAME.skel".
std::string skeleton_url(std::string_view folder, std::string_view name);

}  // namespace qm
