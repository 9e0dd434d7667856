/*
 * Walks a game that is far along through the field, its side panels, a series of popups and two
 * story screens, once for each language and screen size in the plan, and checks how each visible
 * text is drawn. Every stop feeds two sets: the texts seen so far and the faults found in them.
 * The first set later proves that the lists really scrolled past all their rows, and the second is
 * reported only at the end, so one bad text doesn't cut the tour short. The saved state has to be
 * in place before the first stop, because the later steps read whatever the game then shows.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <set>

#include "engine/display/display_tree.hpp"
#include "engine/display/text_field.hpp"
#include "game/logic/achievement/data/local_data.hpp"
#include "game/logic/buff/data/local_data.hpp"
#include "game/logic/enums.hpp"
#include "game/logic/item/data/local_data.hpp"
#include "game/logic/lang/lang_manager.hpp"
#include "game/logic/levelup/data/local_data.hpp"
#include "game/logic/map/data/local_data.hpp"
#include "game/logic/skill/data/local_data.hpp"
#include "game/obj/monster/data/local_data.hpp"
#include "game/stages/game/scene/ui_scene.hpp"
#include "game/ui/popup/gpu/popup_manager.hpp"
#include "host/common/visible_texts.hpp"
#include "scenarios/field_scenario.hpp"

namespace qm::test {
namespace {

using namespace lang_enum;
using enum popup_enums;
using ui::popup::gpu::popup_manager;

// Measured in the game's own units, not in window pixels, so one limit holds for all the window
// sizes.
constexpr double SMALLEST_READABLE = 10;

/// With `QM_SHOTS` naming a folder, the tour leaves a picture of every stop there.
const char* shots_folder() { return std::getenv("QM_SHOTS"); }

struct tour_plan {
  language spoken;
  int width = 1280, height = 720;

  // Serves both as the test's name and as the start of each picture's file name. Names within a
  // suite must be unique and may hold only letters, digits and underscores, so a new field that
  // tells two plans apart has to appear here too.
  std::string name() const { return fmt::format("{}_{}x{}", LANGUAGES[spoken].suffix, width, height); }
  friend void PrintTo(const tour_plan& plan, std::ostream* out) { *out << plan.name(); }
};

// English comes three times: at 1024x768, at 1600x720, and in the loop at the default 1280x720
// together with the other languages. That makes LANG_COUNT + 2 plans, and no two share a name
// because the sizes differ.
std::vector<tour_plan> tour_plans() {
  std::vector<tour_plan> plans{{LANG_ENG, 1024, 768}, {LANG_ENG, 1600, 720}};
  for (unsigned id = 0; id < LANG_COUNT; ++id) plans.push_back({static_cast<language>(id)});
  return plans;
}

/// Empty for a text that reads well.
std::string fault_of(const visible_text& shown) {
  const text_field& field = *shown.field;
  // Undoes the scaling to the window: at 1.5 pixels per unit, a text 18 pixels high counts as 12
  // and passes, while one of 12 pixels counts as 8 and fails.
  const double size = shown.size / display_tree::getInstance().pixels_per_unit;
  // The first fault that applies is the one returned, so a text with several faults shows the next
  // one only once the first is gone.
  if (field.missing_glyphs() > 0) return "lacks a glyph";
  if (field.text().find_first_of("{}") != std::string::npos) return "has an unfilled placeholder";
  if (size < SMALLEST_READABLE) return fmt::format("is shrunk to {:.1f}", size);
  // One unit of overhang is tolerated: a box 20 high accepts text up to 21 high.
  if (field.text_bounds().height > field.local_bounds().height + 1) return "overflows its box";
  return "";
}

/// Reads every panel and popup of a game that is far along, where the lists and the numbers are long.
class LanguageTour : public field_scenario, public testing::WithParamInterface<tour_plan> {
 protected:
  /// On this build and device the menu has all its rows.
  LanguageTour() : field_scenario(host_options(), "release") {}

  // Static because the constructor calls it to build the argument for the base class, before any
  // part of this object exists.
  static headless_options host_options() {
    headless_options options{{.width = GetParam().width, .height = GetParam().height, .kind = device_kind::ios}};
    options.render = shots_folder() != nullptr;
    return options;
  }

  static int mercenary_count() { return logic::levelup::data::local_data::getInstance().data_length(); }

  void start_far_along() {
    saved_game saved{.stage = 937, .gold = 1.23e45, .ruby = 1480, .key = 5200};
    ASSERT_TRUE(host.wait_until([] { return logic::game::game_manager::getInstance().did_load_saved_data(); }));
    // The first 20 mercenaries get level 130 and the rest level 1, so the list holds both long and
    // short numbers.
    for (int index = 0; index < mercenary_count(); ++index) saved.levels[index] = index < 20 ? 130 : 1;
    user().set_rebirth_count(3);
    user().set_best_distance(968);
    user().set_monster_total_kill_count(1234567);
    resume(saved);
    for (const popup_enums id : popup_manager::getInstance().live_ids()) popup_manager::getInstance().remove_item(id);
    lang_manager::getInstance().set_lang(GetParam().spoken);
    logic::game::game_manager::getInstance().set_did_show_initial_ads(true);
    field().set_pause(true);
  }

  void read() {
    for (const visible_text& shown : visible_texts()) {
      texts_read_.insert(shown.field->text());
      if (const std::string fault = fault_of(shown); !fault.empty()) {
        // Being a set, it keeps a text that stays on screen over many stops, with the same fault,
        // as one entry.
        faults_.insert(fmt::format("\"{}\" {}", shown.field->text(), fault));
      }
    }
  }

  void stop_at(const std::string& place) {
    host.wait(1);
    read();
    if (shots_folder()) host.save_screenshot(fmt::format("{}/{}-{}.png", shots_folder(), GetParam().name(), place));
  }

  /// Drags the list both ways, for as long as that brings new texts.
  void read_panel(const std::string& name, point tab) {
    host.tap(host.to_pixels(tab));
    stop_at(name);
    // Two points on the list, 300 units apart. Dragging from the lower to the upper one brings
    // later rows into view, and the reverse drag goes back.
    const point top = host.to_pixels({200, 130}), bottom = host.to_pixels({200, 430});
    for (const bool downwards : {true, false}) {
      // `before` starts empty, so a panel with any text is dragged at least once. After each drag
      // the old texts move to `before` and the new ones to `now`; the loop ends when a drag leaves
      // both equal, which means the end of the list.
      for (std::vector<std::string> before, now = panel_texts(); now != before;
           before = std::exchange(now, panel_texts())) {
        host.press(downwards ? bottom : top);
        host.move(downwards ? top : bottom);
        host.wait(0.5);
        host.release(downwards ? top : bottom);
        host.wait(0.5);
        read();
      }
      if (downwards) stop_at(name + "_end");
    }
  }

  static std::vector<std::string> panel_texts() {
    std::vector<std::string> texts;
    for (const visible_text& shown : visible_texts()) {
      // Compares only texts that start in the left part of the screen. A number changing elsewhere
      // would otherwise look like new rows and keep the drag loop running.
      if (shown.bounds.x < 300 * enums::RESOLUTION_RATIO()) texts.push_back(shown.field->text());
    }
    return texts;
  }

  void read_popup(const std::string& name, popup_enums id, const popup_arg& arg = {}) {
    auto& popups = popup_manager::getInstance();
    popups.show(id, arg);
    ASSERT_TRUE(host.wait_until([&] { return popups.is_show(id); })) << name;
    stop_at(name);
    // A popup about one mercenary is shown again for each of them while it stays open, so the
    // index the caller passes only decides the first view and the picture.
    if (std::holds_alternative<mercenary_arg>(arg)) {
      for (int index = 0; index < mercenary_count(); ++index) {
        popups.show(id, mercenary_arg{index});
        host.wait(0.6);
        read();
      }
    }
    popups.remove_item(id);
  }

  void read_field() {
    auto& hud = field().ui_scene();
    for (const auto& monster : obj::monster::data::local_data::getInstance().data()) {
      hud.monster_info().set_info(monster.name(), 1000, true, true);
      read();
    }
    for (const auto& map : logic::map::data::local_data::getInstance().data()) {
      hud.stage_enter().set_info(map.name());
      host.wait(0.5);
      read();
    }
    stop_at("field");
  }

  /// Guards the tour itself: a list that did not scroll would have no faults to find.
  template <class Table>
  void expect_names_read() const {
    for (const auto& row : Table::getInstance().data()) {
      // Looks for the name inside longer texts as well, since a row may draw it together with
      // other words.
      const auto names_it = [name = row.name()](const std::string& text) {
        return text.find(name) != std::string::npos;
      };
      EXPECT_TRUE(std::any_of(texts_read_.begin(), texts_read_.end(), names_it)) << row.name();
    }
  }

  std::set<std::string> texts_read_;
  std::set<std::string> faults_;
};

TEST_P(LanguageTour, EveryTextIsWholeAndReadable) {
  start_far_along();

  read_field();
  read_panel("mercenaries", {60, 35});
  read_panel("buffs", {180, 35});
  read_panel("items", {300, 35});
  read_panel("skills", {495, 105});
  read_panel("achievements", {495, 195});
  read_panel("menu", {420, 35});
  // Checked before the popups are read: the mercenary card goes through every mercenary and would
  // supply names that a stuck list never showed.
  expect_names_read<obj::monster::data::local_data>();
  expect_names_read<logic::map::data::local_data>();
  expect_names_read<logic::levelup::data::local_data>();
  expect_names_read<logic::buff::data::local_data>();
  expect_names_read<logic::item::data::local_data>();
  expect_names_read<logic::skill::data::local_data>();
  expect_names_read<logic::achievement::data::local_data>();

  const common_popup_data message{text_of(TXT_FAIL), text_of(TXT_AD_FAIL), {{}}};
  read_popup("message", POPUP_COMMON, message);
  read_popup("confirm", POPUP_COMMON_CONFIRM, confirm_popup_arg{text_of(TXT_YES), text_of(TXT_EXIT), [] {}});
  read_popup("rebirth", POPUP_REBIRTH);
  read_popup("shop", POPUP_SHOP);
  read_popup("card", POPUP_INFO_MERCENARY, mercenary_arg{3});
  read_popup("more_games", POPUP_MORE_GAMES, more_games_arg{});
  read_popup("multi_levelup", POPUP_MULTI_LEVELUP, mercenary_arg{14});
  read_popup("digit_help", POPUP_DIGIT_HELP);
  read_popup("offline_gold", POPUP_EARN_GOLD, gold_arg{234.5e30});
  read_popup("play_log", POPUP_PLAY_LOG);
  read_popup("dragon_heart", POPUP_DRAGON_HEART, mercenary_arg{7});
  read_popup("bought_gold", POPUP_BUY_COMPLETE, pay_value_arg{0, 987.6e21});
  read_popup("bought_gems", POPUP_BUY_COMPLETE, pay_value_arg{1, 210});
  read_popup("ad_reward", POPUP_SHOW_AD_COMPLETE, ad_reward_arg{45.6e12, 1});
  read_popup("reward", POPUP_TAKE_REWARD, pay_value_arg{1, 5});
  read_popup("languages", POPUP_SELECT_LANGUAGE);
  read_popup("exit", POPUP_EXIT_GAME);
  read_popup("review", POPUP_REVIEW);
  // The rebirth popup was read above with stage 937 resumed. Resetting the stage data lets the
  // same popup be read in its other state, and it comes this late because the stops before it rely
  // on the advanced game.
  logic::stage_data::stage_data_manager::getInstance().reset();
  read_popup("rebirth_too_early", POPUP_REBIRTH);

  play("screen 5");
  stop_at("prologue");
  play("screen 6");
  stop_at("ending");

  for (const std::string& fault : faults_) ADD_FAILURE() << fault;
  EXPECT_THAT(missed(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTour, testing::ValuesIn(tour_plans()), testing::PrintToStringParamName());

}  // namespace
}  // namespace qm::test
