/*
 * Turns a module's state into JSON, enciphers it and writes it under `KEY_ENCRYPT`; loading runs
 * the same path backwards into `set_info`. Local writes go through `write_record`, which protects
 * an unreadable record until a copy of it is stored. The user id is shared by the slots and
 * usually part of the store's name, so it has to be set before a load or save meant for that user.
 */
#include "game/common_lib/save_data/save_data_abstract.hpp"

#include <nlohmann/json.hpp>

#include "engine/runtime/singleton.hpp"
#include "engine/runtime/timers.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/common_lib/save_data/local_obj.hpp"
#include "game/common_lib/save_data/parse_obj.hpp"
#include "game/conf.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm {
namespace {

struct slot_owner : singleton<slot_owner> {
  std::string user_id;
};

/// Under the first of "unreadable1", "unreadable2"... that is free, unless it stands there already.
bool set_aside(const std::string& store, const std::string& text) {
  // If "unreadable1" holds another text and "unreadable2" is free, the text goes to "unreadable2".
  // Loading the same bad record again finds it there and writes nothing.
  for (int number = 1;; ++number) {
    const std::string key = "unreadable" + std::to_string(number);
    const std::string kept = local_obj::load(store, key);
    if (kept.empty()) return local_obj::save(store, key, text);
    if (kept == text) return true;
  }
}

}  // namespace

save_data_abstract::save_data_abstract(std::string data_name, double save_interval_sec)
    : data_name_(std::move(data_name)), save_interval_ms_(save_interval_sec * 1000) {}

std::string save_data_abstract::data_name_uid() const {
  // The slot "stage" of user "42" lives in the store "stage42".
  return conf::is_newground() ? data_name_ : data_name_ + user_id();
}

const std::string& save_data_abstract::user_id() { return slot_owner::getInstance().user_id; }

void save_data_abstract::set_user_id(std::string id) { slot_owner::getInstance().user_id = std::move(id); }

bool save_data_abstract::load() {
  if (load_store(data_name_uid())) return true;
  // A game begun before the player had an id moves under that id.
  if (data_name_uid() == data_name_ || !load_store(data_name_)) return false;
  // Forced, since an unforced save may be refused until the restore is done. The record without
  // the id stays where it is.
  save(true);
  return true;
}

bool save_data_abstract::load_store(const std::string& store) {
  const std::string text = local_obj::load(store, KEY_ENCRYPT);
  if (text.empty()) return false;
  if (load_internal(text)) return true;
  // When storage refuses the copy, the text is held in memory and `write_record` tries again.
  if (!set_aside(store, text)) not_set_aside_[store] = text;
  return false;
}

bool save_data_abstract::load_internal(const std::string& text) {
  try {
    // Text that cannot be deciphered or parsed ends in the same false as a `set_info` that throws.
    const auto info = nlohmann::json::parse(util_crypt::decrypt(text).value_or(""));
    return !info.is_null() && set_info(info);
  } catch (const std::exception&) {
    return false;
  }
}

bool save_data_abstract::save(bool force) {
  if (!force && !(rules_hook::get().did_load_saved_data() && is_enable_save())) return false;
  // Counts the attempt, not the success: after a failed write, unforced saves still wait out the
  // interval.
  refresh_time();
  const std::string text = make_save_str();
  return !text.empty() && save_local(text);
}

std::string save_data_abstract::make_save_str() const {
  const nlohmann::json info = make_info_obj();
  return info.is_null() ? "" : util_crypt::encrypt(info.dump());
}

bool save_data_abstract::is_enable_save() const {
  // With an interval of 5 seconds, held as 5000 ms, and the last attempt at 1000, a save at 5999
  // is dropped and one at 6000 goes through.
  return !last_save_ms_ || now_ms() - *last_save_ms_ >= save_interval_ms_;
}

void save_data_abstract::refresh_time() { last_save_ms_ = now_ms(); }

bool save_data_abstract::save_local(const std::string& text) { return write_record(data_name_uid(), text); }

bool save_data_abstract::write_record(const std::string& store, const std::string& text) {
  if (const auto owed = not_set_aside_.find(store); owed != not_set_aside_.end()) {
    // Giving up here leaves the old record in its store, where it is still the only stored one.
    if (!set_aside(store, owed->second)) return false;
    not_set_aside_.erase(owed);
  }
  return local_obj::save(store, KEY_ENCRYPT, text);
}

bool save_data_abstract::save_to_cloud(const std::string& text) const { return parse_obj::save(data_name_, text); }

bool save_data_abstract::load_from_cloud() {
  if (!parse_obj::has_cloud()) return false;
  cloud_answer_ = parse_obj::load(data_name_, [this](const std::string& text) { loaded_from_cloud(text); });
  return true;
}

void save_data_abstract::loaded_from_cloud(const std::string& text) {
  // Cancelled first, so that a second answer cannot overwrite later play.
  cloud_answer_.cancel();
  load_internal(text) ? save(true) : load();
  // Sent even when `load` returns false, so listeners cannot take it as proof of a record.
  dispatch(EventIDManager::EVENT_LOADED_DATA);
}

// Writes an empty object instead of deleting the record, so the next load still finds one and
// passes it to `set_info`.
bool save_data_abstract::reset_local() { return write_record(data_name_, util_crypt::encrypt("{}")); }

}  // namespace qm
