/*
 * Checks the codecs against published vectors and against malformed input. Results come back as
 * optionals, so bad input must give an empty one, which differs from a successful empty result.
 */
#include "host/posix/codecs.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Takes two digits a byte, so the text must have an even number of them.
bytes from_hex(std::string_view hex) {
  bytes data;
  for (; !hex.empty(); hex.remove_prefix(2))
    data += static_cast<char>(std::stoi(std::string(hex.substr(0, 2)), {}, 16));
  return data;
}

// NIST SP 800-38A, F.2.1 and F.2.2.
TEST(Codecs, AesAgreesWithThePublishedVector) {
  const bytes key = from_hex("2b7e151628aed2a6abf7158809cf4f3c");
  const bytes iv = from_hex("000102030405060708090a0b0c0d0e0f");
  const bytes plain = from_hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const bytes cipher = from_hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");

  posix_codecs codecs;
  EXPECT_EQ(codecs.aes_encrypt(key, iv, plain), cipher);
  EXPECT_EQ(codecs.aes_decrypt(key, iv, cipher), plain);
  // No padding is added: 32 bytes encrypt to 32. Input to decrypt must therefore be whole 16-byte
  // blocks, and 31 bytes are refused.
  EXPECT_FALSE(codecs.aes_decrypt(key, iv, cipher.substr(1)));
  EXPECT_FALSE(codecs.aes_encrypt("short key", iv, plain));
  EXPECT_FALSE(codecs.aes_encrypt(key, "short iv", plain));
}

// RFC 3174, section 7.3.
TEST(Codecs, Sha1AgreesWithThePublishedVectors) {
  posix_codecs codecs;
  EXPECT_EQ(codecs.sha1("abc"), from_hex("a9993e364706816aba3e25717850c26c9cd0d89d"));
  // A million bytes is exactly 15,625 blocks of 64, so the padding needs a block of its own.
  EXPECT_EQ(codecs.sha1(bytes(1'000'000, 'a')), from_hex("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
}

// RFC 4648, section 10.
TEST(Codecs, Base64AgreesWithThePublishedVectors) {
  posix_codecs codecs;
  for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(codecs.base64_encode(plain), text);
    EXPECT_EQ(codecs.base64_decode(text), plain);
  }
  // In turn: a character outside the alphabet, data after padding, too much padding, and a length
  // that is no multiple of four.
  for (const char* broken : {"Zm9v!mFy", "Zg=a", "Z===", "Zm9vY"}) EXPECT_FALSE(codecs.base64_decode(broken)) << broken;
}

TEST(Codecs, InflateMakesTheStatedSizeOrNothing) {
  const bytes deflated = from_hex("cb48cdc9c957c8402701");
  const bytes plain = "hello hello hello hello";

  posix_codecs codecs;
  EXPECT_EQ(codecs.inflate(deflated, plain.size()), plain);
  // These two bytes are a complete stream that holds nothing.
  EXPECT_EQ(codecs.inflate(from_hex("0300"), 0), "");
  EXPECT_FALSE(codecs.inflate(deflated, plain.size() - 1));
  EXPECT_FALSE(codecs.inflate(deflated, plain.size() + 1));
  // A huge stated size must fail like any other wrong one.
  EXPECT_FALSE(codecs.inflate(deflated, 0xFFFF'FFFF));
  EXPECT_FALSE(codecs.inflate(deflated.substr(0, 6), plain.size()));
}

}  // namespace
}  // namespace qm
