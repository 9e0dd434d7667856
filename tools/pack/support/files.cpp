/*
 * Wraps plain file access so that failures become a file_error that carries the path, and finds
 * and names source files below a folder.
 */
#include "pack/support/files.hpp"

#include <algorithm>

#include "host/posix/disk.hpp"

namespace qm::pack {

bytes read_file(const fs::path& file) {
  auto content = qm::read_file(file);
  if (!content) throw file_error(file, fs::exists(file) ? "cannot be read" : "is missing");
  return *std::move(content);
}

void write_file(const fs::path& file, bytes_view content) {
  if (!qm::write_file(file, content)) throw file_error(file, "cannot be written");
}

std::vector<fs::path> find_sources(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    // Tests the entry's own name only: a file inside a folder that begins with "_" is still found.
    const bool is_hidden = name.starts_with('_') || name.starts_with('.');
    if (entry.is_regular_file() && name.ends_with(ending) && !is_hidden) found.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting keeps results the same from run to run.
  std::ranges::sort(found);
  return found;
}

std::string source_name(const fs::path& file, const fs::path& folder) {
  const std::string name = file.filename();
  // Without a dot, find gives npos and substr keeps the whole name.
  return (file.parent_path() / name.substr(0, name.find('.'))).lexically_relative(folder);
}

}  // namespace qm::pack
