#pragma once

#include <filesystem>

#include "engine/runtime/bytes.hpp"

namespace qm {

/// A new, empty folder that is removed with all that it holds.
class temp_folder {
 public:
  temp_folder();
  temp_folder(const temp_folder&) = delete;
  ~temp_folder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

  /// Makes folders as needed and answers with the file's full path.
  std::filesystem::path write(const std::filesystem::path& relative, bytes_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qm
