#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"

namespace qm::logic::parse {

/// Remembers that this device has taken the cloud copy of the game once.
class save_data : public save_data_abstract, public singleton<save_data> {
 public:
  bool did_load() const { return did_load_; }
  void set_did_load(bool did_load);

  /// It decides how the game is restored, so it does not wait for the restore.
  bool save(bool /*force*/ = false) override { return save_data_abstract::save(true); }
  std::string data_name_uid() const override { return data_name(); }

 private:
  friend singleton;
  save_data() : save_data_abstract("parse_data") {}

  bool set_info(const nlohmann::json& info) override;
  nlohmann::json make_info_obj() const override;

  bool did_load_ = false;
};

}  // namespace qm::logic::parse
