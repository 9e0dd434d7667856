#pragma once

#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"

namespace qm {

struct load_progress {
  std::size_t bytes_loaded = 0;
  std::size_t bytes_total = 0;
};

/// Files by URL: a relative one lies in the application package, the others begin with the device's `cache_url`.
class files_port {
 public:
  virtual ~files_port() = default;

  /// Answers with nothing when the file cannot be read.
  virtual connection load(const std::string& url, std::function<void(std::optional<bytes>)> on_done,
                          std::function<void(load_progress)> on_progress = {}) = 0;
  /// A file of the package's "embedded/" folder, by its path inside that folder. These are at hand from the start.
  virtual std::optional<bytes> read_embedded(const std::string& name) = 0;

  /// Writes a whole file below the cache directory, making folders as needed; false when that failed.
  virtual bool write_cache(const std::string& relative_path, bytes_view content) = 0;
  virtual void remove_cache(const std::string& relative_path) = 0;
};

enum class dialog_result { done, cancelled, failed };

struct dialog_answer {
  dialog_result result = dialog_result::cancelled;
  /// What the opened file holds.
  bytes content;
  /// Where the host has no chooser: the file it used instead, for the player to be told.
  std::string fallback_path;
};

class dialogs_port {
 public:
  virtual ~dialogs_port() = default;

  virtual connection save_file(const std::string& default_name, bytes content,
                               std::function<void(dialog_answer)> on_done) = 0;
  virtual connection open_file(const std::string& default_name, std::function<void(dialog_answer)> on_done) = 0;
};

}  // namespace qm
