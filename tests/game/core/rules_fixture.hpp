#pragma once

#include <map>

#include "game/conf.hpp"
#include "game/logic/achievement/achievement_info_manager.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/buff/buff_info_manager.hpp"
#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/item_info_manager.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/shop/shop_manager.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {

using namespace logic;
using namespace shop::shop_enum;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

inline auto& hub() { return game::game_manager::getInstance(); }
inline auto& facts() { return game::save_data::getInstance(); }
inline auto& wallet() { return user::user_data::getInstance(); }
inline auto& road() { return stage_data::stage_data_manager::getInstance(); }
inline auto& hiring() { return levelup::levelup_manager::getInstance(); }
inline auto& company() { return levelup::levelup_info_manager::getInstance(); }
inline auto& buff_shop() { return buff::buff_manager::getInstance(); }
inline auto& buffs() { return buff::buff_info_manager::getInstance(); }
inline auto& item_shop() { return item::item_manager::getInstance(); }
inline auto& items() { return item::item_info_manager::getInstance(); }
inline auto& skill_panel() { return skill::skill_manager::getInstance(); }
inline auto& skills() { return skill::skill_info_manager::getInstance(); }
inline auto& achievements() { return achievement::achievement_manager::getInstance(); }
inline auto& progress() { return achievement::achievement_info_manager::getInstance(); }
inline auto& store() { return shop::shop_manager::getInstance(); }

inline constexpr const char* SLOTS[] = {"user_data", "game_data", "stage_data", "levelup_data",
                                        "buff_data", "item_data", "ach_data",   "skill_data"};

/// A restored new game, with no screens, on small tables of its own.
class rules_fixture : public host_fixture {
 protected:
  rules_fixture();

  /// Kills the game and starts it on the same saves, that many seconds later; `start` stops short of loading.
  void start(double seconds_later = 0);
  void restart(double seconds_later = 0);
  void finish_loading();

  /// A slot's stored record, as JSON text.
  static std::string stored(const std::string& slot);
  static void store_record(const std::string& slot, std::string_view json);
  /// Everything that the eight slots would save now.
  static std::string whole_game();

  static void walk_to(int stage);

  /// Notes the names of those events in `heard`.
  template <class... Payloads>
  void listen(event_dispatcher& source, event<Payloads>... events) {
    (listening_.push_back(source.on(events, [this, events] { heard.emplace_back(events.name); })), ...);
  }

  template <class Arg>
  Arg last_popup(popup_enums id) const {
    if (popups.empty() || popups.back().first != id) throw std::runtime_error("another popup was expected");
    return std::get<Arg>(popups.back().second);
  }
  std::string last_message() const { return last_popup<common_popup_data>(popup_enums::POPUP_COMMON).desc; }

  /// These take effect at the next start. The tables are JSON by file name.
  std::string_view mode = conf::MODE_RELEASE;
  std::map<std::string, std::string> tables;

  std::vector<std::pair<popup_enums, popup_arg>> popups;
  std::vector<std::string> heard;

 private:
  connections listening_;
};

}  // namespace qm::test
