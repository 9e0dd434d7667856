#pragma once

#include <optional>

#include "engine/runtime/bytes.hpp"

namespace qm {

/// An ".atf" file: the tag "QMTX", the width and the height as little-endian 32-bit numbers, then the ASTC 4x4 blocks
/// of a picture with premultiplied alpha.
struct compressed_page {
  int width = 0;
  int height = 0;
  bytes_view blocks;
};

/// The blocks point into `file`.
std::optional<compressed_page> read_compressed_page(bytes_view file);
bytes write_compressed_page(const compressed_page& page);

}  // namespace qm
