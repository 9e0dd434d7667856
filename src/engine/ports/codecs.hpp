#pragma once

#include <optional>

#include "engine/runtime/bytes.hpp"

namespace qm {

/// Each answers with nothing when its input is malformed.
class codecs_port {
 public:
  virtual ~codecs_port() = default;

  /// AES-128-CBC over whole 16-byte blocks, without padding.
  virtual std::optional<bytes> aes_encrypt(bytes_view key, bytes_view iv, bytes_view plain) = 0;
  virtual std::optional<bytes> aes_decrypt(bytes_view key, bytes_view iv, bytes_view cipher) = 0;
  /// The 20 bytes of the digest.
  virtual bytes sha1(bytes_view data) = 0;
  virtual std::string base64_encode(bytes_view data) = 0;
  virtual std::optional<bytes> base64_decode(std::string_view text) = 0;
  /// A raw deflate stream that must unpack to exactly `size` bytes; it never makes more.
  virtual std::optional<bytes> inflate(bytes_view deflated, std::size_t size) = 0;
};

}  // namespace qm
