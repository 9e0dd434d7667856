/*
 * Checks a compressed page's header and length before handing out a view of its blocks, and writes
 * the same layout back.
 */
#include "engine/render/compressed_page.hpp"

#include "engine/runtime/byte_stream.hpp"

namespace qm {
namespace {

constexpr bytes_view TAG = "QMTX";
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::size_t BLOCK_SIDE = 4;
constexpr std::size_t BLOCK_BYTES = 16;

// Rounds up, since a partly filled block is stored whole: 5 pixels take (5 + 3) / 4 = 2 blocks.
std::size_t blocks_across(std::uint32_t side) { return (side + BLOCK_SIDE - 1) / BLOCK_SIDE; }

}  // namespace

std::optional<compressed_page> read_compressed_page(bytes_view file) {
  byte_reader in(file);
  if (in.take(TAG.size()) != TAG) return std::nullopt;
  const std::uint32_t width = in.u32(), height = in.u32();
  if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
  // The length must match exactly: 5 by 4 pixels need 2 * 1 * 16 = 32 bytes.
  if (in.remaining() != blocks_across(width) * blocks_across(height) * BLOCK_BYTES) return std::nullopt;
  return compressed_page{static_cast<int>(width), static_cast<int>(height), in.take(in.remaining())};
}

bytes write_compressed_page(const compressed_page& page) {
  bytes file(TAG);
  append_u32(file, page.width);
  append_u32(file, page.height);
  return file.append(page.blocks);
}

}  // namespace qm
