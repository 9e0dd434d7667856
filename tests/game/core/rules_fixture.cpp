/*
 * Gives each test a game of its own on a host without a screen, with small tables whose results
 * can be worked out by hand. start() puts the files in place and begins the game, finish_loading()
 * waits for the saved data, and restart() does both. Storage outlives a restart, so a test can put
 * a record there, restart and see what was made of it. Tests that change tables or mode must
 * restart for it to take effect.
 */
#include "game/core/rules_fixture.hpp"

#include <fmt/core.h>

#include "engine/runtime/timers.hpp"
#include "game/common_lib/save_data/local_obj.hpp"
#include "game/logic/util/util_crypt.hpp"

namespace qm::test {
namespace {

constexpr int STAGE_COUNT = 110;

constexpr char ENGLISH[] = R"([
  {"i": "TXT_TIME_DAY_BRIEF", "s": "D"}, {"i": "TXT_TIME_HOUR_BRIEF", "s": "H"}, {"i": "TXT_TIME_MIN_BRIEF", "s": "M"},
  {"i": "TXT_TIME_SEC_BRIEF", "s": "S"}, {"i": "TXT_SHORTAGE_GOLD", "s": "no gold"},
  {"i": "TXT_SHORTAGE_KEY", "s": "no keys"}, {"i": "TXT_SHORTAGE_RUBY", "s": "no gems"}])";

// Each row ends in a comma, so a null closes the list. It also makes the reader meet a row that is
// no object.
std::string stage_rows() {
  std::string rows;
  for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
    rows += fmt::format(R"({{"s": {}, "e1_i": 3, "e2_i": -1, "e3_i": 5, "e4_i": 7, "r_c": 2}},)", stage);
  }
  return '[' + rows + "null]";
}

// The expected numbers of the tests rest on these rows. Some values are odd on purpose of the
// format: a number as text, 5.7 waves, true beside 1, a null row, a repeated index with its fields
// missing. Formula and map are objects, while the others are arrays.
std::map<std::string, std::string> small_tables() {
  return {
      {"monster5", R"([{"i": 3, "n_e": "Bat", "n_k": "박쥐", "f": "bat", "o_w": "120.5"}, null, {"i": 3}])"},
      {"stage_data3", stage_rows()},
      {"levelup4", R"([{"i": 0}, {"i": 1, "b_type": 1, "p_l3": 3, "p_i3": 1, "p_v3": 5}, {"i": 2, "b_type": 1},
          {"i": 3, "b_type": 1, "p_l1": 10, "p_i1": 0, "p_v1": 2, "p_l2": 25, "p_i2": 1, "p_v2": 10,
           "p_l3": 30, "p_i3": -1, "p_v3": 9, "p_l4": 50, "p_i4": 0, "p_v4": 3},
          {"i": 4, "b_type": 1, "p_l1": 2, "p_i1": 0, "p_v1": 0}, {"i": 5, "b_type": 1}])"},
      {"buff4", R"([{"i": 0}, {"i": 1}, {"i": 2}, {"i": 3}, {"i": 4}, {"i": 5}])"},
      {"item5", R"([{"i": 0, "du": 5}, {"i": 1, "du": 1}, {"i": 2, "i_u": 1}, {"i": 3, "i_u": true}, {"i": 4}, {"i": 5},
          {"i": 6, "i_u": 1}, {"i": 7, "i_u": 1}, {"i": 8, "i_u": 1}])"},
      {"config3", R"([{"w_p_s": 5.7, "m_i_s": 3600, "a_b_m": 7, "a_b_ct": 600, "c_p": 5, "c_m": 4, "t_b_s": 30,
          "d_t_b_s": 60, "g_b_p": 10, "dh_a_r": 1.5, "ld_h_r": 2.5}])"},
      {"formula5", R"({"0": {"m_h_s": 10, "m_h_o": 1.55, "m_g_s": 7, "m_g_o": 1.01,
          "b_f1": 2, "b_f2": 10, "b_f3": 5, "b_f4": 3, "bb_f1": 1.1, "bb_f2": 0.2,
          "h_d_s": 1, "h_d_o1": 1, "h_d_o2": 1.5, "me_d_s": 5, "me_d_f1": 1.2, "me_d_f2": 1,
          "h_c_lv1_s": 10, "h_c_lv1_f1": 1.5, "h_c_lv1_f2": 0.5, "h0_c_r_f1": 1.07, "h_c_r_f1": 1.08, "h_c_f1": 1.1,
          "h_c_o": 10,
          "b1_c_s": 1, "b1_c_o": 0.5, "b2_c_s": 2, "b2_c_o": 3, "b3_c_s": 4, "b3_c_o": 5, "b4_c_s": 6, "b4_c_o": 7,
          "b5_c_s": 8, "b5_c_o": 9, "b1_b_s": 0.5, "b1_b_o": 0.25, "b2_b_s": 100, "b2_b_o": 11, "b3_b_s": 10,
          "b3_b_o": 12, "b4_b_s": 2, "b4_b_o": 13, "b5_b_s": 50, "b5_b_o": 14,
          "re_x2_c": 30, "re_w_g_c": 20, "re_l_min": 30, "re_l_max": 90.5, "re_f1": 15, "re_f2": 2, "re_f3": 1,
          "i3_c_s": 5, "i3_c_o": 2.5, "i3_b_s": 20, "i3_b_o": 1, "i4_c_s": 6, "i4_c_o": 2, "i4_b_s": 10, "i4_b_o": 3,
          "i_b_c_s": 7, "i_b_c_o": 3, "i_b_b_s": 2.5, "i_b_b_o": 4, "i_c_c_s": 8, "i_c_c_o": 4, "i_c_b_s": 20,
          "i_c_b_o": 5, "i_h_c_s": 9, "i_h_c_o": 5, "i_h_b_s": 7, "i_h_b_o": 6,
          "s_p_b": 10, "s_p_r_min": 20, "s_p_r_max": 21}})"},
      {"map3", R"({"any name": {"i": 7}})"},
      {"achievement3", R"([{"i": 0, "t": 1, "c": 100, "r_t": 1, "r_c": 3}, {"i": 1, "t": 1, "c": 1000, "r_t": 2},
          {"i": 2, "t": 2, "c": 40, "r_c": 500}, {"i": 6, "t": 6, "c": 1e9}, {"i": 8, "t": 8, "c": 1e9},
          {"i": 9, "t": 9, "c": 5000}, {"i": 10, "t": 10, "c": 1e9}, {"i": 11, "t": 0, "c": 1e9}])"},
      {"skill3", R"([{"i": 0, "du": 30, "ct": 10, "e": 50}, {"i": 1, "du": 30, "ct": 10, "e": 100},
          {"i": 2, "du": 0.5, "ct": 1, "e": 15}, {"i": 3, "du": 20, "ct": 5, "r_c": 1}, {"i": 4, "ct": 1, "r_c": 2}])"},
  };
}

// Takes the place of the screens and only notes what would be shown. It holds a reference to the
// fixture's list, so the list must outlive it.
struct popup_recorder : front_end {
  explicit popup_recorder(std::vector<std::pair<popup_enums, popup_arg>>& shown) : shown(shown) {}
  void show_popup(popup_enums id, popup_arg arg) override { shown.emplace_back(id, std::move(arg)); }

  std::vector<std::pair<popup_enums, popup_arg>>& shown;
};

}  // namespace

// The files are written before the first restart, which already loads them. A derived fixture that
// changes a table in its constructor has to restart once more.
rules_fixture::rules_fixture() : tables(small_tables()) {
  write_package("embedded/lang/lang_eng.json", ENGLISH);
  // An atlas without entries and a picture of 4 by 4 are enough for the loading to find its files.
  write_cache("images/atlas/ingame4.xml", "<TextureAtlas/>");
  write_cache("images/atlas/ingame4.png", solid_png(4, 4));
  restart();
}

void rules_fixture::start(double seconds_later) {
  // Set before the restart, so that the new run begins at the later time. Seconds become
  // milliseconds here, and a negative number moves the clock back.
  host.set_wall_clock(wall_ms() + seconds_later * 1000);
  host.restart();
  // Written on each start, so a table that a test has changed reaches the game before init().
  for (const auto& [name, json] : tables) write_cache("data/" + name + ".json", json);
  popups.clear();
  conf::set_version(mode);
  // Installed before init(), so that popups shown during the start are noted too.
  front_end::install(std::make_shared<popup_recorder>(popups));
  hub().init();
}

void rules_fixture::finish_loading() {
  hub().init_etc();
  // Gives up after the limit of 2, so that a load that never ends fails the test instead of
  // hanging it.
  ASSERT_TRUE(host.wait_until([] { return hub().did_load_saved_data(); }, 2));
}

void rules_fixture::restart(double seconds_later) {
  start(seconds_later);
  finish_loading();
}

// Reads what is in storage, while whole_game() asks the running game. A slot that is missing or
// cannot be deciphered makes value() throw, which fails the test.
std::string rules_fixture::stored(const std::string& slot) {
  return util_crypt::decrypt(local_obj::load(slot, "e")).value();
}

// Goes past the running game, which sees the record only at the next restart.
void rules_fixture::store_record(const std::string& slot, std::string_view json) {
  local_obj::save(slot, "e", util_crypt::encrypt(json));
}

// The slots are joined in a fixed order with one line each, so equal texts mean equal records.
std::string rules_fixture::whole_game() {
  std::string records;
  for (const char* slot : SLOTS)
    records += util_crypt::decrypt(hub().get_save_data_instance(slot)->make_save_str()).value() + '\n';
  return records;
}

// Clears stage after stage as play would, so achievements and distance follow. It does nothing
// when the stage is already reached; one that clear_stage() cannot reach would keep it looping.
void rules_fixture::walk_to(int stage) {
  while (road().current_stage() < stage) road().clear_stage();
}

}  // namespace qm::test
