/*
 * Declares codecs that keep no state between calls.
 */
#pragma once

#include "engine/ports/codecs.hpp"

namespace qm {

/// The codecs on Mbed TLS and zlib.
class posix_codecs : public codecs_port {
 public:
  // Key and iv must be 16 bytes each, and the text a multiple of 16.
  std::optional<bytes> aes_encrypt(bytes_view key, bytes_view iv, bytes_view plain) override;
  std::optional<bytes> aes_decrypt(bytes_view key, bytes_view iv, bytes_view cipher) override;
  bytes sha1(bytes_view data) override;
  std::string base64_encode(bytes_view data) override;
  std::optional<bytes> base64_decode(std::string_view text) override;
  // The size must be the exact unpacked length, not an upper bound.
  std::optional<bytes> inflate(bytes_view deflated, std::size_t size) override;
};

}  // namespace qm
