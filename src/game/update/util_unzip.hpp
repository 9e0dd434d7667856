#pragma once

#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"

namespace qm {

struct zip_info {
  std::string filename;
  bytes content;
};

/// The files of a ZIP archive, read from its local headers; nothing when it is cut short or does not inflate.
std::optional<std::vector<zip_info>> read_zip(bytes_view archive);

/// Unpacks an archive into the cache directory, one file a turn so that the screen keeps moving.
class util_unzip {
 public:
  /// Calls back with whether every file was written, at once when there is none to write.
  void uncompress(bytes_view archive, std::function<void(bool is_complete)> on_done);

 private:
  /// Writes one file; false too for a path that leads out of the cache directory.
  static bool process(const std::string& filename, bytes_view content);
  void schedule_next();
  void write_next();

  std::vector<zip_info> data_vec_;
  std::size_t full_data_size_ = 0;
  std::function<void(bool)> on_done_;
  connection tick_;
};

}  // namespace qm
