#pragma once

#include "game/logic/network/CryptoCode.hpp"
#include "game/settings.hpp"

/// The one cipher of saves, shipped tables and packets.
namespace qm::util_crypt {

using settings::CRYPTO_IV;
using settings::CRYPTO_KEY;

static_assert(sizeof CRYPTO_KEY == 17 && sizeof CRYPTO_IV == 17, "crypto_key and crypto_iv take 16 characters each");

inline std::string encrypt(std::string_view text) { return CryptoCode(CRYPTO_KEY, CRYPTO_IV).encrypt(text); }

inline std::optional<std::string> decrypt(std::string_view text) {
  return CryptoCode(CRYPTO_KEY, CRYPTO_IV).decrypt(text);
}

}  // namespace qm::util_crypt
