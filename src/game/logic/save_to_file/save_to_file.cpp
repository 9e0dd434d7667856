/*
 * Writes the save records of eight modules as one encrypted JSON object to a file that the player
 * picks, and reads such a file back. SLOTS ties each short key in the file to a module's save
 * instance, and both directions walk that table. Saving gathers the strings before the dialog
 * opens. Loading works in the dialog's callback, where import_file decides whether the file is an
 * export before it touches a module.
 */
#include "game/logic/save_to_file/save_to_file.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/util/json_reader.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm {
namespace {

using logic::game::game_manager;
using nlohmann::json;

struct exported_slot {
  const char* key;
  const char* name;

  save_data_abstract* find() const { return game_manager::getInstance().get_save_data_instance(name); }
};

// The keys are part of the file format: if one is renamed, files written before lose that module
// on import, since a slot without text is skipped.
constexpr exported_slot SLOTS[] = {{"u", "user_data"}, {"g", "game_data"}, {"st", "stage_data"}, {"lv", "levelup_data"},
                                   {"b", "buff_data"}, {"i", "item_data"}, {"a", "ach_data"},    {"sk", "skill_data"}};

void show_data_error(const dialog_answer& answer) {
  front_end::get().show_error(answer.fallback_path.empty() ? "Data Error" : "Data Error\n" + answer.fallback_path);
}

/// False, with nothing changed, for a file that is no export. One that holds nothing is passed over in silence.
bool import_file(const bytes& content) {
  const auto text = util_crypt::decrypt(content);
  if (!text) return false;
  if (text->empty()) return true;
  // With exceptions off, malformed text gives a discarded value. That is neither null nor an
  // object, so it passes the null check and is refused by the is_object test below.
  const json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_null()) return true;

  const auto record_of = [&](const exported_slot& slot) { return logic::util::json_reader(parsed)[slot.key].text(); };
  const auto is_exported = [&](const exported_slot& slot) { return slot.find() && !record_of(slot).empty(); };
  // One known module with a non-empty record is enough, so an export that lacks some slots is
  // still taken.
  if (!parsed.is_object() || std::none_of(std::begin(SLOTS), std::end(SLOTS), is_exported)) return false;

  for (const exported_slot& slot : SLOTS) {
    if (!is_exported(slot)) continue;
    slot.find()->load_internal(record_of(slot));
    slot.find()->save(true);
  }
  game_manager::getInstance().complete_load_saved_data();
  return true;
}

}  // namespace

void save_to_file::save() {
  json records;
  for (const exported_slot& slot : SLOTS) records[slot.key] = slot.find() ? slot.find()->make_save_str() : "";

  dialog_ = host_ports().dialogs.save_file(FILENAME, util_crypt::encrypt(records.dump()), [](dialog_answer answer) {
    if (answer.result == dialog_result::failed) return show_data_error(answer);
    if (!answer.fallback_path.empty())
      front_end::get().show_message(text_of(lang_enum::TXT_SAVE_TITLE), answer.fallback_path);
  });
}

void save_to_file::load() {
  dialog_ = host_ports().dialogs.open_file(FILENAME, [](dialog_answer answer) {
    if (answer.result == dialog_result::cancelled) return;
    if (answer.result == dialog_result::failed || !import_file(answer.content)) show_data_error(answer);
  });
}

}  // namespace qm
