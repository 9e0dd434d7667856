#pragma once

#include <string>
#include <string_view>

namespace qm {

/// What a device reports for a locale such as "de_AT.UTF-8" or "zh-Hant": two letters, or "zh-CN" or "zh-TW".
inline std::string language_of_locale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language != "zh") return std::string(language.size() == 2 ? language : "en");
  for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(traditional) != std::string_view::npos) return "zh-TW";
  }
  return "zh-CN";
}

}  // namespace qm
