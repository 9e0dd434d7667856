/*
 * Turns little-endian bytes into numbers and back. The reader walks a view it does not own, so the
 * data must outlive it and the views it hands out; each read cuts its bytes off the front through
 * `take`. The append functions write the same layout at the end of a string.
 */
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/runtime/bytes.hpp"

namespace qm {

/// Reads little-endian values. Reading past the end gives zeroes and marks the reader as failed, so a parser checks
/// once, when it is done.
class byte_reader {
 public:
  explicit byte_reader(bytes_view data) : rest_(data) {}

  bool failed() const { return failed_; }
  std::size_t remaining() const { return rest_.size(); }

  bytes_view take(std::size_t count) {
    if (count > rest_.size()) {
      failed_ = true;
      // Dropping the rest keeps a shorter read after this one from succeeding out of step.
      return rest_ = {};
    }
    const bytes_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint8_t u8() { return static_cast<std::uint8_t>(whole(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(whole(2)); }
  std::uint32_t u32() { return whole(4); }

  float f32() {
    const std::uint32_t bits = u32();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  std::uint32_t whole(std::size_t width) {
    std::uint32_t value = 0;
    int shift = 0;
    // The bytes 0x34, 0x12 give 0x1234. Unsigned char keeps bytes from 0x80 up from
    // sign-extending, and the empty view of a failed `take` leaves 0.
    for (const unsigned char each : take(width)) value |= std::uint32_t{each} << 8 * shift++;
    return value;
  }

  bytes_view rest_;
  bool failed_ = false;
};

inline void append_u32(bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

inline void append_f32(bytes& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  append_u32(out, bits);
}

}  // namespace qm
