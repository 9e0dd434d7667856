/*
 * Loads the texts of one language from an embedded JSON table and looks them up by key. set_lang
 * finds the file through the LANGUAGES row of the id, fills data_ and then sends the load event;
 * get_text reads data_, so its lookups miss until a load has succeeded. fill_placeholders does not
 * touch that state and works on the text it is handed.
 */
#include "game/logic/lang/lang_manager.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/display/text_field.hpp"
#include "engine/ports/ports.hpp"
#include "engine/runtime/census.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/conf.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/json_reader.hpp"
#include "game/logic/util/util.hpp"

namespace qm {

using namespace lang_enum;

// A row's position is its language id, because set_lang and str_lang index with the id; a new
// language needs its row at the place of its enumerator.
const std::array<language_info, LANG_COUNT> LANGUAGES{{
    {"lang_eng", "e", TXT_LANG_ENG},
    {"lang_kr", "k", TXT_LANG_KOR},
    {"lang_arab", "ar", TXT_LANG_ARAB},
    {"lang_china", "c", TXT_LANG_CHINA},
    {"lang_france", "fr", TXT_LANG_FRANCE},
    {"lang_dutch", "de", TXT_LANG_DUTCH},
    {"lang_indonesia", "id", TXT_LANG_INDONESIA},
    {"lang_italy", "it", TXT_LANG_ITALY},
    {"lang_russia", "ru", TXT_LANG_RUSSIA},
    {"lang_spain", "es", TXT_LANG_SPAIN},
    {"lang_thailand", "th", TXT_LANG_THAILAND},
    {"lang_turkey", "tr", TXT_LANG_TURKEY},
    {"lang_vietnam", "vt", TXT_LANG_VIETNAM},
    {"lang_portugal", "pl", TXT_LANG_PORTUGAL},
    {"lang_japan", "j", TXT_LANG_JAPAN},
}};

language language_of_device(std::string_view code) {
  constexpr std::pair<std::string_view, language> CODES[] = {
      {"ko", LANG_KOR},    {"zh-CN", LANG_CHINA}, {"zh-TW", LANG_CHINA}, {"fr", LANG_FRANCE},
      {"de", LANG_DUTCH},  {"it", LANG_ITALY},    {"ru", LANG_RUSSIA},   {"es", LANG_SPAIN},
      {"tr", LANG_TURKEY}, {"pl", LANG_PORTUGAL}, {"ja", LANG_JAPAN}};
  // The match is exact: "zh-TW" finds Chinese, while "fr-CA" or "en" falls through to English.
  for (const auto& [known, id] : CODES) {
    if (known == code) return id;
  }
  return LANG_ENG;
}

void lang_manager::set_lang(language id) {
  lang_type_ = id;
  if (id >= LANG_COUNT) return;

  const std::string file = fmt::format("lang/{}{}.json", LANGUAGES[id].table, conf::is_mobile() ? "_e" : "");
  try {
    const nlohmann::json rows = logic::util::decode_json_data(host_ports().files.read_embedded(file).value());
    // Clearing waits until the file is decoded, so a throw while reading or parsing leaves the old
    // texts in place.
    data_.clear();
    for (const auto& row : logic::util::json_reader(rows).values()) data_[row["i"].text()] = row["s"].text();
  } catch (const std::exception& error) {
    return logic::log::print_trace("lang_manager", fmt::format("{} : {}", file, error.what()));
  }
  dispatch(EVENT_LOAD_COMPLETE);
}

std::string lang_manager::get_text(text_key key) const {
  const auto found = data_.find(key.name);
  if (found != data_.end()) return found->second;
  note_miss(miss_kind::text, key.name);
  return "";
}

std::string lang_manager::str_lang(language id) const {
  // The name is looked up in the loaded table, so its wording comes from that file.
  return id < LANG_COUNT ? get_text(LANGUAGES[id].own_name) : "";
}

void lang_manager::set_halign(text_field& field) const {
  field.set_align(lang_type_ == LANG_ARAB ? h_align::right : h_align::left, field.vertical_align());
}

std::string fill_placeholders(std::string text, std::initializer_list<std::string_view> values) {
  int number = 0;
  for (const std::string_view value : values) {
    // The doubled braces print as single ones, giving "{0}", then "{1}". "{0}/{1}" with "3" and
    // "10" becomes "3/10"; a value whose placeholder is absent is skipped, but still uses up its
    // number.
    const std::string placeholder = fmt::format("{{{}}}", number++);
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace qm
