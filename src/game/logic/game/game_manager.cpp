/*
 * Brings the game from start-up to its first playable screen and afterwards saves, resets and
 * times it. init shows the opening screen; init_etc loads the tables one by one while the image
 * atlas loads beside them. Whichever ends last lets set_state_after_init pass, which restores the
 * slots from the cloud or from the device. complete_load_saved_data then settles what depends on
 * the restored values and chooses the screen. Tables and cloud copies are served by the same queue
 * helper and share queue_step_, so the two queues must not run at once.
 */
#include "game/logic/game/game_manager.hpp"

#include "engine/runtime/runtime.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/common_lib/image/image_manager.hpp"
#include "game/common_lib/stage/stage_manager.hpp"
#include "game/conf.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/achievement/data/save_data.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/buff/data/save_data.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/front_end.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/data/save_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/data/save_data.hpp"
#include "game/logic/map/data/local_data.hpp"
#include "game/logic/parse/save_data.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/data/save_data.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/data/save_data.hpp"
#include "game/logic/user/save_data.hpp"
#include "game/obj/monster/data/local_data.hpp"

namespace qm::logic::game {

namespace {

// In seconds. A longer gap between frames, such as after a pause, is not played out in one step.
constexpr double MAX_ELAPSED_TIME = 0.5;
/// Takes each request of a queue out of the handler in which the one before it reported.
constexpr double QUEUE_PAUSE_MS = 3;

// Tables load in this order, one after another. A table that is not listed here is not loaded by
// init_etc.
std::deque<util::static_table*> all_tables() {
  return {
      &obj::monster::data::local_data::getInstance(),
      &stage_data::data::local_data::getInstance(),
      &levelup::data::local_data::getInstance(),
      &buff::data::local_data::getInstance(),
      &item::data::local_data::getInstance(),
      &config_data::local_data::getInstance(),
      &formula::local_data::getInstance(),
      &map::data::local_data::getInstance(),
      &achievement::data::local_data::getInstance(),
      &skill::data::local_data::getInstance(),
  };
}

// Loading and saving follow this order. The pointers refer to singletons and own nothing; a new
// kind of saved data must be added here to be restored and saved with the rest.
std::vector<save_data_abstract*> all_slots() {
  return {
      &user::save_data::getInstance(),
      &save_data::getInstance(),
      &stage_data::data::save_data::getInstance(),
      &levelup::data::save_data::getInstance(),
      &buff::data::save_data::getInstance(),
      &item::data::save_data::getInstance(),
      &achievement::data::save_data::getInstance(),
      &skill::data::save_data::getInstance(),
  };
}

/// Asks the head of a queue to load, and when it has reported, drops it and goes on.
template <class Loader, class Request>
connections serve_head(std::deque<Loader*>& queue, Request request, std::function<void()> go_on) {
  // The queue must not be empty, and it must outlive the connections, because the handler holds a
  // reference to it. The head is the loader itself, not its place in the queue, so it stays valid
  // after the pop.
  Loader& head = *queue.front();
  // Listening comes before the request, so a loader that reports at once is still heard.
  return {
      head.on(EventIDManager::EVENT_LOADED_DATA,
              [&queue, go_on = std::move(go_on)] {
                // Popped before going on, so that the next step finds the following loader at the
                // front or an empty queue.
                queue.pop_front();
                go_on();
              }),
      delay(QUEUE_PAUSE_MS, [&head, request] { request(head); }),
  };
}

// The web starts at the company logo. Elsewhere only a debug build off mobile skips the logos and
// goes straight to the login.
stage_enum first_screen() {
  if (conf::is_web()) return stage_enum::ID_COMPANY_LOGO;
  return conf::is_debug() && !conf::is_mobile() ? stage_enum::ID_LOGIN : stage_enum::ID_PUBLISHER_LOGO;
}

bool has_user_id() { return !user::user_data::getInstance().uid().empty(); }

/// What the services ask of the game: this is its bus, it knows when the game is restored, and the player may switch
/// the music and the effects off, which a video does too.
class game_rules final : public rules_hook {
 public:
  explicit game_rules(game_manager& game) : game_(game) {}

  event_dispatcher& bus() override { return game_; }
  bool did_load_saved_data() const override { return game_.did_load_saved_data(); }
  bool allows_music() const override { return !game_.is_ad_playing() && save_data::getInstance().use_bgm(); }
  bool allows_effects() const override { return !game_.is_ad_playing() && save_data::getInstance().use_fx(); }

 private:
  game_manager& game_;
};

}  // namespace

game_manager::game_manager() {
  // The installed rules hold a reference to this object, which is why the destructor uninstalls
  // them.
  rules_hook::install(std::make_shared<game_rules>(*this));
  lang_manager::getInstance().set_lang(language_of_device(device().language));
}

game_manager::~game_manager() { rules_hook::uninstall(); }

void game_manager::init() {
  frame_calc_ = {};
  stage_manager::getInstance().init();
  stage_manager::getInstance().change_stage(first_screen());
}

void game_manager::init_etc() {
  // Once the atlas is ready, a further call only tries the restore again; while loading is under
  // way, a call does nothing.
  if (state_init_etc_ == STATE_INIT_ETC_DONE) set_state_after_init();
  if (state_init_etc_ != STATE_INIT_ETC_NOT) return;

  dispatch_debug_msg("init_etc ing");
  state_init_etc_ = STATE_INIT_ETC_ING;
  // The queue is filled before the atlas is asked for. An atlas that is ready at once would
  // otherwise find the queue empty and start the restore without the tables.
  tables_to_load_ = all_tables();
  load_next_table();

  const auto on_atlas_loaded = [this] {
    atlas_loading_.cancel();
    state_init_etc_ = STATE_INIT_ETC_DONE;
    set_state_after_init();
  };
  auto& images = image_manager::getInstance();
  // True means that the atlas needs no waiting, so the handler is run directly instead of being
  // connected.
  if (images.init_outgame()) return on_atlas_loaded();
  atlas_loading_ = images.on(image_manager::EVENT_COMPLETE_LOAD, on_atlas_loaded);
}

void game_manager::load_next_table() {
  queue_step_.clear();
  if (tables_to_load_.empty()) {
    // Does nothing yet if the atlas is still loading; its handler will then make the same call.
    set_state_after_init();
    return;
  }
  const auto request = [](util::static_table& table) { table.load_data(); };
  queue_step_ = serve_head(tables_to_load_, request, [this] {
    dispatch_debug_msg("loaded data");
    load_next_table();
  });
}

bool game_manager::set_state_after_init() {
  if (state_init_etc_ != STATE_INIT_ETC_DONE || !tables_to_load_.empty()) return false;
  dispatch_debug_msg("set_state_after_init");
  // Until this point the list is empty, so get_save_data_instance finds no slot by any name.
  slots_ = all_slots();
  load_saved_data();
  return true;
}

bool game_manager::load_saved_data() {
  // The flag is set only when a restore completes, so a finished one is not repeated over the
  // running game.
  if (did_load_saved_data_) return false;
  auto& cloud_state = parse::save_data::getInstance();
  // Loaded ahead of the other slots because its did_load helps to choose the source below.
  cloud_state.load();

  // The cloud is read only on these two platforms, for a known user, and while did_load is still
  // false; otherwise the slots load from the device.
  if ((conf::is_facebook() || conf::is_kongregate()) && has_user_id() && !cloud_state.did_load()) {
    // A copy of the list, since the queue is emptied as it is served while slots_ must stay whole.
    cloud_copies_to_load_.assign(slots_.begin(), slots_.end());
    load_next_cloud_copy();
  } else {
    for (save_data_abstract* slot : slots_) slot->load();
    complete_load_saved_data();
  }
  // Tells that a restore was begun; from the cloud it finishes later, in complete_load_saved_data.
  return true;
}

void game_manager::load_next_cloud_copy() {
  queue_step_.clear();
  if (cloud_copies_to_load_.empty()) {
    // Set only after the last slot has reported, so a cloud load broken off halfway does not count
    // as done.
    parse::save_data::getInstance().set_did_load(true);
    complete_load_saved_data();
    return;
  }
  const auto request = [](save_data_abstract& slot) { slot.load_from_cloud(); };
  queue_step_ = serve_head(cloud_copies_to_load_, request, [this] { load_next_cloud_copy(); });
}

// The order matters: the default hire comes before the mercenaries are counted for the
// achievement, and the damage is refreshed after the company, the items and the skills. The screen
// comes last, when all values are settled.
void game_manager::complete_load_saved_data() {
  using namespace achievement::achievement_enum;
  auto& player = user::user_data::getInstance();
  auto& company = levelup::levelup_info_manager::getInstance();
  auto& achievements = achievement::achievement_manager::getInstance();

  did_load_saved_data_ = true;
  if (conf::is_kongregate() && has_user_id()) {
    for (save_data_abstract* slot : slots_) slot->reset_local();
  }
  save_data::getInstance().earn_bonus_gold();
  company.check_hire_default();
  player.earn_reserved_purchases();
  achievements.set_value(TARGET_HIRE_MERCENARY, company.total_count(), true);
  achievements.set_value(TARGET_STAGE_LV, stage_data::stage_data_manager::getInstance().current_stage(), true);
  item::item_info_manager::getInstance().refresh();
  skill::skill_info_manager::getInstance().refresh();
  player.refresh_damage();
  show_screen_after_restore();
}

// An unseen prologue goes before everything else. If the field is already showing, it is told to
// refresh instead of being changed.
void game_manager::show_screen_after_restore() {
  auto& screens = stage_manager::getInstance();
  if (!save_data::getInstance().did_show_prologue()) {
    screens.change_stage(stage_enum::ID_PROLOGUE);
  } else if (screens.current_stage_id() == stage_enum::ID_FIELD) {
    dispatch_event(game_enum::EVENT_REFRESH);
  } else {
    screens.change_stage(stage_enum::ID_IDLE);
  }
}

save_data_abstract* game_manager::get_save_data_instance(std::string_view name) const {
  for (save_data_abstract* slot : slots_) {
    if (slot->data_name() == name) return slot;
  }
  return nullptr;
}

// Refuses before the restore is complete, so that starting values cannot overwrite a saved game.
// True means that every slot was asked to save.
bool game_manager::save_all_data_force() {
  if (!did_load_saved_data_ || slots_.empty()) return false;
  for (save_data_abstract* slot : slots_) slot->save(true);
  return true;
}

void game_manager::reset_saved_data() {
  user::user_data::getInstance().reset();
  stage_data::stage_data_manager::getInstance().reset();
  levelup::levelup_info_manager::getInstance().reset();
  buff::buff_info_manager::getInstance().reset();
  item::item_info_manager::getInstance().reset();
  save_data::getInstance().reset();
  achievement::achievement_info_manager::getInstance().reset();
  skill::skill_info_manager::getInstance().reset();
  // Comes after all the resets, so the damage is not worked out from the old progress; listeners
  // hear of the reset only after that.
  user::user_data::getInstance().refresh_damage();
  dispatch_event(game_enum::EVENT_RESET);
}

double game_manager::update_fps() {
  const double measured = frame_calc_.update_fps();
  // A measured gap of 3 seconds counts as a single frame, while exactly 0.5 is still taken as
  // measured.
  elapsed_time_ = measured > MAX_ELAPSED_TIME ? enums::A_FRAME_SEC() : measured;
  return elapsed_time_;
}

bool game_manager::show_webpage(const std::string& url) {
  if (url.empty()) return false;
  dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, url);
  return true;
}

bool game_manager::check_show_review_popup() {
  auto& facts = save_data::getInstance();
  // After a review, set_show_review_popup is not even called; before one, its result decides
  // whether the popup appears.
  if (facts.did_review() || !facts.set_show_review_popup()) return false;
  front_end::get().show_popup(popup_enums::POPUP_REVIEW);
  return true;
}

void game_manager::set_is_ad_playing(bool is_playing) {
  // Set before the event goes out, so a listener that asks allows_music gets the new answer. When
  // the video ends, music that the player has switched off is still refused there.
  is_ad_playing_ = is_playing;
  dispatch_event(is_playing ? game_enum::EVENT_STOP_BGM : game_enum::EVENT_PLAY_BGM);
}

}  // namespace qm::logic::game
