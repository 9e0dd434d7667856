#pragma once

#include <cstdint>
#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"

namespace qm {

/// Rows of RGBA with premultiplied alpha, top first. A host that draws nothing gives the size and no pixels.
struct bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

class pictures_port {
 public:
  virtual ~pictures_port() = default;

  /// PNG or JPEG. A host may decode beside the loop, so that no frame waits for it.
  virtual connection decode(bytes file, std::function<void(std::optional<bitmap>)> on_done) = 0;
  virtual std::optional<bitmap> decode_now(bytes_view file) = 0;
  /// ASTC 4x4 blocks, for a GPU that does not take them as they are.
  virtual std::optional<bitmap> decode_astc(bytes_view blocks, int width, int height) = 0;
};

}  // namespace qm
