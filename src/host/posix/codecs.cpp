/*
 * Wraps Mbed TLS and zlib in calls that take and return whole byte strings. Sizes are checked
 * before a library sees them, output buffers are allocated up front, and the calls that return an
 * optional give nothing on failure, never a partial result.
 */
#include "host/posix/codecs.hpp"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/sha1.h>

#include <algorithm>
#include <limits>

#define ZLIB_CONST
#include <zlib.h>

namespace qm {
namespace {

constexpr std::size_t AES_BLOCK = 16;
constexpr unsigned AES_KEY_BITS = 128;
constexpr std::size_t SHA1_SIZE = 20;
/// No deflate stream unpacks to more than this many times its own size.
constexpr std::size_t MAX_DEFLATE_RATIO = 1032;

const unsigned char* source(bytes_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* target(bytes& data) { return reinterpret_cast<unsigned char*>(data.data()); }

// Works on whole blocks and neither adds nor strips padding: 32 bytes give 32, while 20 are
// refused.
std::optional<bytes> aes_cbc(int mode, bytes_view key, bytes_view iv, bytes_view input) {
  if (key.size() != AES_BLOCK || iv.size() != AES_BLOCK || input.size() % AES_BLOCK != 0) return std::nullopt;

  // The library overwrites the initial vector as it goes, so it gets a copy.
  bytes chain(iv);
  bytes output(input.size(), '\0');
  mbedtls_aes_context aes;
  mbedtls_aes_init(&aes);
  // Decryption needs a key schedule of its own, so the mode chooses the setup as well as the
  // direction.
  const auto set_key = mode == MBEDTLS_AES_ENCRYPT ? mbedtls_aes_setkey_enc : mbedtls_aes_setkey_dec;
  const bool done = set_key(&aes, source(key), AES_KEY_BITS) == 0 &&
                    mbedtls_aes_crypt_cbc(&aes, mode, input.size(), target(chain), source(input), target(output)) == 0;
  mbedtls_aes_free(&aes);
  if (!done) return std::nullopt;
  return output;
}

}  // namespace

std::optional<bytes> posix_codecs::aes_encrypt(bytes_view key, bytes_view iv, bytes_view plain) {
  return aes_cbc(MBEDTLS_AES_ENCRYPT, key, iv, plain);
}

std::optional<bytes> posix_codecs::aes_decrypt(bytes_view key, bytes_view iv, bytes_view cipher) {
  return aes_cbc(MBEDTLS_AES_DECRYPT, key, iv, cipher);
}

bytes posix_codecs::sha1(bytes_view data) {
  bytes digest(SHA1_SIZE, '\0');
  mbedtls_sha1_ret(source(data), data.size(), target(digest));
  return digest;
}

std::string posix_codecs::base64_encode(bytes_view data) {
  // Four characters for every three bytes begun, and one for the terminating zero that the library
  // writes. Ten bytes need 17, of which the resize keeps 16.
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
  std::size_t length = 0;
  mbedtls_base64_encode(target(text), text.size(), &length, source(data), data.size());
  text.resize(length);
  return text;
}

std::optional<bytes> posix_codecs::base64_decode(std::string_view text) {
  // Mbed TLS would drop an unfinished group without a word.
  if (std::ranges::count_if(text, [](char each) { return each > ' '; }) % 4 != 0) return std::nullopt;

  // Larger than needed, as four characters hold at most three bytes; the resize cuts it to the
  // decoded length.
  bytes data(text.size(), '\0');
  std::size_t length = 0;
  if (mbedtls_base64_decode(target(data), data.size(), &length, source(text), text.size()) != 0) return std::nullopt;
  data.resize(length);
  return data;
}

std::optional<bytes> posix_codecs::inflate(bytes_view deflated, std::size_t size) {
  // The size comes from a file's header, so it is checked before that much memory is taken.
  if (size / MAX_DEFLATE_RATIO > deflated.size()) return std::nullopt;
  // Zlib counts in uInt, and the casts below would cut a larger size short.
  if (std::max(size, deflated.size()) > std::numeric_limits<uInt>::max()) return std::nullopt;

  bytes data(size, '\0');
  z_stream stream{.next_in = source(deflated),
                  .avail_in = static_cast<uInt>(deflated.size()),
                  .next_out = target(data),
                  .avail_out = static_cast<uInt>(size)};
  // Negative window bits mean raw deflate, with no zlib header and no checksum.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  // The whole output has to fit in one call. A stream that ends early, or holds more than size,
  // counts as a failure.
  const bool complete = ::inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  if (!complete) return std::nullopt;
  return data;
}

}  // namespace qm
