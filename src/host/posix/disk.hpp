#pragma once

#include <filesystem>
#include <optional>

#include "engine/runtime/bytes.hpp"

namespace qm {

/// Nothing when it is not a regular file that can be read.
std::optional<bytes> read_file(const std::filesystem::path& path, std::uintmax_t last_bytes = UINTMAX_MAX);
/// Makes the folders that are missing. A file that is already there is replaced whole or, on failure, not at all.
[[nodiscard]] bool write_file(const std::filesystem::path& path, bytes_view content);

}  // namespace qm
