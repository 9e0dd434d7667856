#include "pack/support/files.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace qm::pack {

bytes read_file(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw file_error(file, "cannot be read: " + error.message());
  bytes content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw file_error(file, "cannot be read");
  }
  return content;
}

void write_file(const fs::path& file, bytes_view content) {
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(content.data(), std::ssize(content));
  stream.close();
  if (!stream) {
    fs::remove(draft);
    throw file_error(file, "cannot be written");
  }
  fs::rename(draft, file);
}

std::vector<fs::path> find_sources(const fs::path& folder, std::string_view ending) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    const bool is_hidden = name.starts_with('_') || name.starts_with('.');
    if (entry.is_regular_file() && name.ends_with(ending) && !is_hidden) found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

std::string source_name(const fs::path& file, const fs::path& folder) {
  const std::string name = file.filename();
  return (file.parent_path() / name.substr(0, name.find('.'))).lexically_relative(folder);
}

scratch_folder::scratch_folder() {
  std::string pattern = fs::temp_directory_path() / "pack-XXXXXX";
  if (!mkdtemp(pattern.data())) throw file_error(pattern, "cannot be made");
  path_ = pattern;
}

scratch_folder::~scratch_folder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace qm::pack
