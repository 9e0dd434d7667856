#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/ports/storage.hpp"

namespace qm {

/// Another copy of the game holds the data folder.
struct folder_in_use : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The saves of one data folder, in "saves.sqlite". While it exists no other copy of the game can use the folder.
class sqlite_storage : public storage_port {
 public:
  /// What a write that was acknowledged is sure to outlast.
  enum class survives { crash, power_cut };

  /// Throws `std::runtime_error` when the folder cannot be written, and `folder_in_use` when it is in use.
  sqlite_storage(const std::filesystem::path& folder, survives durability);
  ~sqlite_storage() override;

  /// Throws `std::runtime_error` when the disk fails, which is not the same as having no such property.
  std::optional<std::string> read(const std::string& store, const std::string& key) override;
  bool write(const std::string& store, const std::string& key, const std::string& text) override;
  std::string set_aside_path() const override { return set_aside_path_; }

  /// Makes SQLite refuse every write, as it does on a full disk.
  void set_read_only(bool read_only);

 private:
  class folder_lock;
  class database;

  std::unique_ptr<folder_lock> lock_;
  std::unique_ptr<database> database_;
  std::string set_aside_path_;
};

}  // namespace qm
