#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/runtime/bytes.hpp"

namespace qm::pack {

namespace fs = std::filesystem;

/// Something wrong with a file that a person has to mend.
class file_error : public std::runtime_error {
 public:
  file_error(fs::path file, const std::string& what) : std::runtime_error(what), file_(std::move(file)) {}
  const fs::path& file() const { return file_; }

 private:
  fs::path file_;
};

bytes read_file(const fs::path& file);
/// Makes the folders on the way. A reader sees the old content or the new, never a part.
void write_file(const fs::path& file, bytes_view content);

/// The files in and below a folder whose names end so and do not begin with "_", in the order of their paths.
std::vector<fs::path> find_sources(const fs::path& folder, std::string_view ending = {});
/// The way from `folder` to `file`, less everything from the first dot of the file's name: "btn/btn_close".
std::string source_name(const fs::path& file, const fs::path& folder);

/// A new, empty folder that goes with its owner.
class scratch_folder {
 public:
  scratch_folder();
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  ~scratch_folder();

  const fs::path& path() const { return path_; }
  fs::path operator/(const fs::path& name) const { return path_ / name; }

 private:
  fs::path path_;
};

}  // namespace qm::pack
