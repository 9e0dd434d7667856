/*
 * Reads and writes whole files, reporting failure by the return value.
 */
#include "host/posix/disk.hpp"

#include <fstream>

namespace qm {

namespace fs = std::filesystem;

std::optional<bytes> read_file(const fs::path& path, std::uintmax_t last_bytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;

  // For a file of 1,000 bytes and a last_bytes of 100, this holds 100 and reading starts at 900.
  bytes content(std::min(size, last_bytes), '\0');
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(size - content.size()));
  if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

bool write_file(const fs::path& path, bytes_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // Written beside the target and then renamed over it, so a failed write leaves the old file
  // whole.
  const fs::path draft = path.string() + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closed before the test, because buffered data may fail only when flushed.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;

  fs::remove(draft, error);
  return false;
}

}  // namespace qm
