/*
 * Enciphers and deciphers short texts through the host's codecs; an empty text stays empty both
 * ways and never reaches them.
 */
#include "game/logic/network/CryptoCode.hpp"

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {

constexpr std::size_t BLOCK_SIZE = 16;

std::string CryptoCode::encrypt(std::string_view text) const {
  if (text.empty()) return {};
  bytes plain(text);
  // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16.
  plain.resize((plain.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE, '\0');
  codecs_port& codecs = host_ports().codecs;
  return codecs.base64_encode(codecs.aes_encrypt(key_, iv_, plain).value());
}

std::optional<std::string> CryptoCode::decrypt(std::string_view text) const {
  if (text.empty()) return "";
  codecs_port& codecs = host_ports().codecs;
  const auto cipher = codecs.base64_decode(text);
  const auto plain = cipher ? codecs.aes_decrypt(key_, iv_, *cipher) : std::nullopt;
  if (!plain) return std::nullopt;
  // Cuts at the first zero to drop the filling, so a text with a zero byte inside comes back
  // shortened.
  return plain->substr(0, plain->find('\0'));
}

}  // namespace qm
