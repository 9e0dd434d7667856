#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/runtime/event.hpp"

namespace qm {

/// A save slot: one module's state as enciphered JSON in a named store. The module supplies the two conversions.
class save_data_abstract : public event_dispatcher {
 public:
  static constexpr char KEY_ENCRYPT[] = "e";

  virtual ~save_data_abstract() = default;

  /// False when there is no readable record; one that is unreadable is copied aside before a save can replace it.
  virtual bool load();
  /// Applies one record text; never throws.
  bool load_internal(const std::string& text);

  /// True when the record is on storage. Unforced saves are refused before the restore and dropped within the interval.
  virtual bool save(bool force = false);
  /// The record text of the present state; empty when there is nothing to store.
  std::string make_save_str() const;

  /// Both are false in builds without a cloud. The copy arrives through `loaded_from_cloud`.
  bool save_to_cloud(const std::string& text) const;
  bool load_from_cloud();
  /// Falls back to the local record, and then sends `EVENT_LOADED_DATA`.
  void loaded_from_cloud(const std::string& text);

  /// Empties the record that is stored without the user's id.
  bool reset_local();

  const std::string& data_name() const { return data_name_; }
  virtual std::string data_name_uid() const;

  /// The player's id, which the slots' stores are named after; empty for a guest.
  static const std::string& user_id();
  static void set_user_id(std::string id);

 protected:
  /// An interval of 0 lets every save through.
  explicit save_data_abstract(std::string data_name, double save_interval_sec = 0);

  /// The value is never null, but may be of any other type. Throwing counts as refusing it.
  virtual bool set_info(const nlohmann::json& info) = 0;
  /// Null for nothing to store.
  virtual nlohmann::json make_info_obj() const = 0;

 private:
  bool load_store(const std::string& store);
  bool is_enable_save() const;
  void refresh_time();
  bool save_local(const std::string& text);
  bool write_record(const std::string& store, const std::string& text);

  std::string data_name_;
  double save_interval_ms_;
  std::optional<double> last_save_ms_;
  /// By store, the unreadable records of which storage has not taken a copy yet.
  std::map<std::string, std::string> not_set_aside_;
  connection cloud_answer_;
};

}  // namespace qm
