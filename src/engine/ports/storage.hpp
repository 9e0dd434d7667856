#pragma once

#include <optional>
#include <string>

namespace qm {

/// Named stores of text properties that last from run to run.
class storage_port {
 public:
  virtual ~storage_port() = default;

  virtual std::optional<std::string> read(const std::string& store, const std::string& key) = 0;
  /// True only when the text is on persistent storage.
  virtual bool write(const std::string& store, const std::string& key, const std::string& text) = 0;

  /// Where a damaged database was moved at start-up, for the player to be told; empty when all was well.
  virtual std::string set_aside_path() const { return {}; }
};

}  // namespace qm
