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

}  // namespace qm::pack
