/*
 * Loads a table's file and hands its decoded contents to the table's own read(). load_data()
 * starts the load, and its callback decodes, fills the table and then dispatches the loaded event;
 * an exception while decoding or reading is reported and ends the load without that event.
 * localized_text and picture_path() help rows with their texts and pictures.
 */
#include "game/logic/util/static_table.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/log/log.hpp"
#include "game/logic/util/util.hpp"

namespace qm::logic::util {

void static_table::load_data(int index) {
  const std::string url = make_local_data_path(filename_, index);
  loading_ =
      file_loader::getInstance().load_json(url, [this, url](const std::string& text) { on_loaded_file(url, text); });
}

void static_table::on_loaded_file(const std::string& url, std::string_view text) {
  try {
    // The decoded document is a temporary that dies with this statement, so read() must copy what
    // it keeps and store no json_reader.
    read(decode_json_data(text));
  } catch (const std::exception& error) {
    log::print_trace(tag_, fmt::format("onLoadedFile error : {}", error.what()));
    if (report_ == failure::also_on_screen) {
      rules_hook::get().bus().dispatch(EventIDManager::DEBUG_TEXT, fmt::format("{} error : {}", tag_, error.what()));
    }
    report_load_failure(url);
    return;
  }
  dispatch(EventIDManager::EVENT_LOADED_DATA);
}

localized_text::localized_text(json_reader row, std::string_view prefix) {
  for (const language_info& language : LANGUAGES) {
    // A missing text is pushed as "" too, so positions here stay those of LANGUAGES, which
    // operator() relies on when it indexes by lang_type().
    by_language_.push_back(row[fmt::format("{}_{}", prefix, language.suffix)].text());
  }
}

std::string localized_text::operator()() const {
  const std::size_t language = lang_manager::getInstance().lang_type();
  // A default-constructed text has no entries and gives "" here.
  return language < by_language_.size() ? by_language_[language] : "";
}

std::string picture_path(std::string_view folder, int index, std::string_view ending) {
  return enums::cached_image(fmt::format("{}/{}{}", folder, index, ending));
}

}  // namespace qm::logic::util
