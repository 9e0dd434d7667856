#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// AES-128-CBC over a text that is filled with zeros to whole blocks, written as Base64.
class CryptoCode {
 public:
  CryptoCode(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {}

  std::string encrypt(std::string_view text) const;
  /// Nothing when the text is not Base64 of whole blocks. There is no check: another key gives gibberish.
  std::optional<std::string> decrypt(std::string_view text) const;

 private:
  std::string key_;
  std::string iv_;
};

}  // namespace qm
