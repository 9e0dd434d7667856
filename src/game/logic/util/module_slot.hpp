#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"
#include "game/logic/util/saved_state.hpp"

namespace qm::logic::util {

/// A save slot that keeps one module's state under the key "i".
class module_slot : public save_data_abstract {
 public:
  static constexpr char KEY_INFO[] = "i";

 protected:
  module_slot(std::string name, saved_state& state, double save_interval_sec = 0)
      : save_data_abstract(std::move(name), save_interval_sec), state_(state) {}

  bool set_info(const nlohmann::json& info) override;
  nlohmann::json make_info_obj() const override;

 private:
  saved_state& state_;
};

}  // namespace qm::logic::util
