#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/game/game_enum.hpp"
#include "game/logic/util/frame_calculator.hpp"

namespace qm::logic::util {
class static_table;
}

namespace qm::logic::game {

/// The hub of the game: loads the tables, restores and saves the slots, times the frames and carries the game events.
class game_manager : public event_dispatcher, public singleton<game_manager> {
 public:
  enum init_etc_state { STATE_INIT_ETC_NOT, STATE_INIT_ETC_ING, STATE_INIT_ETC_DONE };

  /// The first step of start-up: makes the screens and shows the first.
  void init();
  /// The second: the tables and the in-game atlas, and then the saved game.
  void init_etc();
  init_etc_state state_init_etc() const { return state_init_etc_; }

  /// Restores the saved game; false while the tables or the atlas are still loading.
  bool set_state_after_init();
  /// False once the game has been restored.
  bool load_saved_data();
  /// Brings the game in step with slots that have just been loaded or imported, and moves to the right screen.
  void complete_load_saved_data();
  /// Until the game is restored, only forced saves are written.
  bool did_load_saved_data() const { return did_load_saved_data_; }
  void set_did_load_saved_data(bool did_load) { did_load_saved_data_ = did_load; }

  /// Null for an unknown name, and before the tables are loaded.
  save_data_abstract* get_save_data_instance(std::string_view name) const;
  /// False before the game is restored.
  bool save_all_data_force();
  /// Wipes all progress.
  void reset_saved_data();

  /// Measures the frame that begins now, in seconds. A long stall counts as one ordinary frame.
  double update_fps();
  void reset_time() { frame_calc_.reset_time(); }
  double elapsed_time() const { return elapsed_time_; }
  double total_game_time() const { return frame_calc_.total_game_time(); }
  /// The wall clock, in milliseconds and in seconds.
  double current_date_time() const { return wall_ms(); }
  double current_date_sec() const { return current_date_time() * 0.001; }

  template <class Payload>
  void dispatch_event(event<Payload> name, const std::type_identity_t<Payload>& data = {}) {
    dispatch(name, data);
  }
  void dispatch_debug_msg(const std::string& text) { dispatch(EventIDManager::DEBUG_TEXT, text); }
  void dispatch_debug_msg2(const std::string& text) { dispatch(EventIDManager::DEBUG_TEXT2, text); }
  /// False for an empty address.
  bool show_webpage(const std::string& url);

  /// Asks for a review at most once a day, until the player has given one. True when it asked.
  bool check_show_review_popup();

  bool is_ad_playing() const { return is_ad_playing_; }
  /// Stops the music for a video and starts it again afterwards.
  void set_is_ad_playing(bool is_playing);
  bool did_show_initial_ads() const { return did_show_initial_ads_; }
  void set_did_show_initial_ads(bool did_show) { did_show_initial_ads_ = did_show; }

 private:
  friend singleton;
  game_manager();
  ~game_manager();

  void load_next_table();
  void load_next_cloud_copy();
  void show_screen_after_restore();

  init_etc_state state_init_etc_ = STATE_INIT_ETC_NOT;
  std::deque<util::static_table*> tables_to_load_;
  std::vector<save_data_abstract*> slots_;
  std::deque<save_data_abstract*> cloud_copies_to_load_;
  connections queue_step_;
  connection atlas_loading_;
  bool did_load_saved_data_ = false;

  frame_calculator frame_calc_;
  double elapsed_time_ = 0;

  bool is_ad_playing_ = false;
  bool did_show_initial_ads_ = false;
};

}  // namespace qm::logic::game
