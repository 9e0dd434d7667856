// What the rules are fed: saves and tables. Inputs are plain JSON and are enciphered here, since no fuzzer gets through
// a cipher.

#include <nlohmann/json.hpp>

#include "drive/monkey.hpp"
#include "drive/sight.hpp"
#include "fuzz/targets/target.hpp"
#include "game/conf.hpp"
#include "game/launch.hpp"
#include "game/logic/achievement/achievement_manager.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/buff/buff_manager.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/digit/digit_manager.hpp"
#include "game/logic/formula/local_data.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/item/item_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/levelup/levelup_manager.hpp"
#include "game/logic/map/data/local_data.hpp"
#include "game/logic/rebirth/rebirth_manager.hpp"
#include "game/logic/reward/reward_manager.hpp"
#include "game/logic/save_to_file/save_to_file.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/logic/skill/skill_info_manager.hpp"
#include "game/logic/skill/skill_manager.hpp"
#include "game/logic/stage_data/battle_rules.hpp"
#include "game/logic/stage_data/data/local_data.hpp"
#include "game/logic/stage_data/stage_data_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "game/obj/monster/data/local_data.hpp"
#include "game/obj/monster/data/monster_manager.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/stages/game/stage_field.hpp"

namespace qm::fuzz {
namespace {

using namespace logic;
using nlohmann::json;

/// By their keys in the export file.
constexpr std::pair<const char*, const char*> SLOTS[] = {
    {"u", "user_data"}, {"g", "game_data"}, {"st", "stage_data"}, {"lv", "levelup_data"},
    {"b", "buff_data"}, {"i", "item_data"}, {"a", "ach_data"},    {"sk", "skill_data"}};

auto& hub() { return game::game_manager::getInstance(); }
auto& wallet() { return user::user_data::getInstance(); }
// The name has to be one that the game manager knows, as those in SLOTS are, because the returned
// pointer is followed without a check.
save_data_abstract& slot_named(const char* name) { return *hub().get_save_data_instance(name); }

/// They would take most of the time.
void skip_routine_saves() { hub().set_did_load_saved_data(false); }

// Replaces the balances with fixed, finite ones, so that the purchases that follow have something
// to pay with.
void fill_wallet() {
  wallet().set_gold(1e30);
  wallet().set_ruby(1e4);
  wallet().set_key(1e4);
  wallet().set_rebirth_count(10);
}

/// Has the rules use all that they hold.
void play_by_the_rules() {
  // Indexes 0 to 8 are tried on every manager, whatever the number of rows in its table, so
  // refusals are expected and the results are ignored.
  constexpr int INDEXES = 9;
  for (int index = 0; index < INDEXES; ++index) {
    // The number of levels grows with the index: 1 for index 0, 4 for index 1 and 25 for index 8,
    // so both single and bulk purchases are tried.
    levelup::levelup_manager::getInstance().buy_level(index, 1 + 3 * index);
    buff::buff_manager::getInstance().buy_level(index);
    item::item_manager::getInstance().buy_level(index);
    skill::skill_manager::getInstance().use_skill(index);
    achievement::achievement_manager::getInstance().take_reward(index);
  }
  skill::skill_info_manager::getInstance().update(1);
  reward::reward_manager::getInstance().show_ad_complete(0);

  // Read before clear_stage(), so that the hit points, the gold and the row all belong to the same
  // stage. A stage without a row skips this whole part.
  const int stage = stage_data::stage_data_manager::getInstance().current_stage();
  if (const auto* row = stage_data::data::local_data::getInstance().get_data_using_level(stage)) {
    // The number of waves in a stage also serves as a wave number here, so the hit points are
    // those of the last wave.
    const int wave = config_data::values().wave_per_stage;
    const double hp =
        obj::monster::data::monster_manager::getInstance().calc_wave_hp(stage, wave, row->get_monster_index(wave));
    digit::digit_manager::getInstance().make_convert_value(hp);
    wallet().earn_gold(stage_data::battle_rules::kill_gold(stage));
    stage_data::stage_data_manager::getInstance().clear_stage();
  }
}

/// The records of a game under way.
bytes sound_records() {
  // The wallet comes first, or the purchases in play_by_the_rules() would meet the empty purse of
  // a new game.
  fill_wallet();
  game::save_data::getInstance().set_did_show_prologue(true);
  game::save_data::getInstance().save_game_end_sec(false);
  play_by_the_rules();
  json records;
  // Each slot is saved as it would be for storage, then deciphered and put under its short key.
  // The result is one plain JSON object, which a fuzzer can mutate field by field.
  for (const auto& [key, name] : SLOTS)
    records[key] = json::parse(*util_crypt::decrypt(slot_named(name).make_save_str()));
  return records.dump();
}

// Turns a fault that the search reports into an exception, which is the form in which feed() has
// to report it.
void expect_sound_amounts() {
  if (const auto fault = drive::find_unsound_amount()) throw std::runtime_error(*fault);
}

// Gives each save slot a record of its own, then checks the amounts, plays on, resurrects and
// checks them again. An input of {"i":{}} hands item_data an enciphered empty object, while the
// other slots find no key and get the whole input as it stands.
class save_record : public target {
 public:
  save_record() { start_rules(); }

  // The second seed is enciphered already. When it does not parse as an object, contains() is
  // false for each key, and all slots receive the same raw text.
  std::vector<bytes> seeds() override { return {sound_records(), util_crypt::encrypt(R"({"i":{}})")}; }

  void feed(bytes_view input) override {
    // Done before the reset and once more after the load is completed, so that the flag is off for
    // everything that is played afterwards.
    skip_routine_saves();
    hub().reset_saved_data();
    // With exceptions turned off, bad JSON gives a discarded value. A throwing parse would leave
    // feed() and be counted as a fault of the game.
    const json records = json::parse(input, nullptr, false);
    for (const auto& [key, name] : SLOTS) {
      // The result is ignored, since a damaged record may well be refused. Only records that the
      // game itself has written must load, which the last loop checks.
      slot_named(name).load_internal(records.contains(key) ? util_crypt::encrypt(records[key].dump()) : bytes(input));
    }
    hub().complete_load_saved_data();
    skip_routine_saves();
    // Checked before any play, so that an unsound amount taken straight from the record is told
    // apart from one that the rules produce.
    expect_sound_amounts();
    play_by_the_rules();
    rebirth::rebirth_manager::getInstance().rebirth();
    expect_sound_amounts();
    for (const auto& [key, name] : SLOTS) {
      expect(slot_named(name).load_internal(slot_named(name).make_save_str()), "what is saved can be read");
    }
  }
};

/// The whole game, so that the screens too meet whatever a file holds.
class export_file : public target {
 public:
  // Starts the game as a player would, instead of through start_rules(), and imports a sound file
  // once. The records can be taken only after the saved data has loaded, hence the wait before
  // them.
  export_file() {
    launch(std::string(conf::MODE_RELEASE));
    expect(host_.wait_until([] { return hub().did_load_saved_data(); }), "the game starts");
    sound_ = sound_records();
    import(as_export(sound_));
    host_.wait(2);
  }

  // The same game twice: as plain records, which as_export() enciphers, and as a finished file,
  // which is no JSON and so goes through unchanged.
  std::vector<bytes> seeds() override { return {sound_, as_export(sound_)}; }

  void feed(bytes_view input) override {
    import(as_export(input));
    expect_sound_amounts();
    // The tabs belong to the field, so there is nothing to select while it is not built. The
    // amounts have been checked by then in either case.
    if (!drive::field().is_built()) return;

    using stages::game::game_ui::tab_list;
    for (const auto tab : {tab_list::TAB_BUFF, tab_list::TAB_ITEM, tab_list::TAB_MENU, tab_list::TAB_LEVEL_UP}) {
      drive::field().ui_scene().hud_btm().select_tab(tab);
    }
    for (const auto show : {game_enum::EVENT_SKILL_SHOW, game_enum::EVENT_ACHIEVEMENT_SHOW}) hub().dispatch_event(show);
    // Gives the screens that were just opened time to run with the imported values before the
    // amounts are checked again.
    host_.wait(1.5);
    expect_sound_amounts();
  }

 private:
  /// What is no JSON is taken for the file itself.
  static bytes as_export(bytes_view input) {
    // A file has two layers of cipher, one around each record and one around the whole.
    // {"u":{"g":5},"x":3} becomes an object with a cipher text under u and the plain 3 under x,
    // and that object is enciphered again.
    json records = json::parse(input, nullptr, false);
    if (records.is_discarded()) return bytes(input);
    for (json& record : records) {
      // Strings and numbers stay as they are, so an input can also put a ready text or a wrong
      // type where a record belongs.
      if (record.is_structured()) record = util_crypt::encrypt(record.dump());
    }
    return util_crypt::encrypt(records.dump());
  }

  void import(bytes_view file) {
    // The answer has to be waiting before load() asks for a file; the frames after it let the
    // import run.
    host_.answer_next_dialog(folder_.write(save_to_file::FILENAME, file));
    save_to_file::getInstance().load();
    host_.frames(2);
  }

  // Plain JSON, filled by the constructor and kept because seeds() needs it later, when the game
  // may hold something else.
  bytes sound_;
};

/// All ten at once, by their file names.
class tables : public target {
 public:
  tables() { start_rules(); }

  std::vector<bytes> seeds() override {
    constexpr std::size_t MOST_ROWS = 9;
    json all;
    for (const auto& [name, table] : tables_) {
      // Each row is a copy that can be stripped freely. A table that is an object gives its values
      // here and loses its keys.
      for (json row : json::parse(shipped("plain/data/" + name + ".json"))) {
        // Most of a row is texts, which would draw most of the mutations.
        std::erase_if(row.get_ref<json::object_t&>(),
                      [](const auto& member) { return member.second.is_string() && member.first != "n_e"; });
        // The first use of a name creates a null, whose size is 0 and which push_back() turns into
        // an array. Rows after the ninth are dropped to keep the seed small.
        if (all[name].size() < MOST_ROWS) all[name].push_back(row);
      }
    }
    return {all.dump()};
  }

  void feed(bytes_view input) override {
    const json all = json::parse(input, nullptr, false);
    // The tables are read before the reset, so that the new game is already set up from the fed
    // rows.
    for (const auto& [name, table] : tables_) table->read(util::json_reader(all)[name]);
    skip_routine_saves();
    hub().reset_saved_data();
    hub().complete_load_saved_data();
    skip_routine_saves();
    // Comes after the reset, which would otherwise take the balances away again.
    fill_wallet();
    play_by_the_rules();
    rebirth::rebirth_manager::getInstance().rebirth();
  }

 private:
  // Each name is both the file under plain/data and the key in the input, so a further table needs
  // only an entry here. The pointers lead to singletons and own nothing.
  std::map<std::string, util::static_table*> tables_{{"monster5", &obj::monster::data::local_data::getInstance()},
                                                     {"stage_data3", &stage_data::data::local_data::getInstance()},
                                                     {"levelup4", &levelup::data::local_data::getInstance()},
                                                     {"buff4", &buff::data::local_data::getInstance()},
                                                     {"item5", &item::data::local_data::getInstance()},
                                                     {"config3", &config_data::local_data::getInstance()},
                                                     {"formula5", &formula::local_data::getInstance()},
                                                     {"map3", &map::data::local_data::getInstance()},
                                                     {"achievement3", &achievement::data::local_data::getInstance()},
                                                     {"skill3", &skill::data::local_data::getInstance()}};
};

}  // namespace

target_list state_targets() {
  // Only makers are listed. No target is built until its maker is called, which matters because
  // two must not exist together.
  return {{"save_record", make<save_record>}, {"export_file", make<export_file>}, {"tables", make<tables>}};
}

}  // namespace qm::fuzz
