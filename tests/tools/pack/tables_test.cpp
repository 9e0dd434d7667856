/*
 * Runs `build_tables` over a scratch copy of the game's real tables and texts, and checks the
 * sizes of the results, the rules by which rows are derived, and the problems listed for faulty
 * input. A test edits its copy through `change` or `write` and then builds, so the real content
 * stays untouched and no test sees another's edits. As the data is real, some expected numbers
 * follow the content and have to move with it.
 */
#include "pack/tables/tables.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "host/posix/temp_folder.hpp"

namespace qm::pack {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const fs::path CONTENT = QM_CONTENT_DIR;

/// A scratch copy of the real tables and texts, beside stand-ins for the rigs and pictures that they name.
class TablesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Without the recursive option this creates the target folder and copies the files directly
    // inside, but nothing from folders below them.
    fs::copy(CONTENT / "tables", root_ / "tables");
    fs::copy(CONTENT / "lang", root_ / "lang");
    // Reads the scratch copy, so it has to come after the tables are copied.
    for (const json& monster : read("tables/monsters.json")) {
      write("rigs/monster/" + monster["id"].get<std::string>() + ".json",
            R"({"stand": {"box": [0, 0, 10, 10], "shadow": "m"}})");
    }
    for (int i = 0; i < 50; ++i) {
      // Empty files are enough here: the first test expects a build without problems on top of
      // them.
      write("art/pictures/full_img/game/" + std::to_string(i) + ".jpg.svg", "");
      for (const std::string folder : {"levelup", "buff", "item", "skill"}) {
        write("art/pictures/overview_img/" + folder + "/" + std::to_string(i) + ".svg", "");
      }
    }
  }

  json read(const std::string& file) const { return json::parse(std::ifstream(root_ / file)); }

  void write(const std::string& file, const std::string& text) const { folder_.write(file, text); }

  /// A null value removes the member.
  void change(const std::string& file, const std::string& pointer, const json& value) const {
    // The file is read, edited in memory and written back whole. The ordered JSON type keeps the
    // members in their order, so an edit changes nothing but its target.
    json document = read(file);
    const json::json_pointer place(pointer);
    if (value.is_null()) {
      // Erases by name, so the parent must be an object; an array element cannot be removed this
      // way.
      document[place.parent_pointer()].erase(place.back());
    } else {
      // Creates the member if it is new, as with `TXT_YEAH` below. An empty pointer means the
      // root, so it replaces the whole document.
      document[place] = value;
    }
    write(file, document.dump());
  }

  // Ignores the listed problems; a table that was not built makes `at` throw, which fails the
  // test.
  json table(const std::string& name) const { return json::parse(build_tables(root_).data.at(name)); }

  static std::string listing(const table_set& tables) {
    std::string lines;
    for (const table_problem& problem : tables.problems) lines += problem.file + ": " + problem.what + "\n";
    return lines;
  }

  temp_folder folder_;
  // Declared after `folder_` because it is initialised from it.
  const fs::path root_ = folder_.path();
};

TEST_F(TablesTest, TheGamesSourcesMakeCompleteTables) {
  const table_set tables = build_tables(root_);
  EXPECT_EQ(listing(tables), "");
  EXPECT_EQ(tables.data.size(), 10);
  EXPECT_EQ(json::parse(tables.data.at("config3"))[0].size(), 20);
  EXPECT_EQ(json::parse(tables.data.at("formula5"))[0].size(), 75);

  ASSERT_EQ(tables.languages.size(), 15);
  // The table called `lang_portugal` carries the Polish texts, as the "Tak" below shows.
  const json polish = json::parse(tables.languages.at("lang_portugal"));
  EXPECT_EQ(polish.size(), 132);
  EXPECT_EQ(polish[1], (json{{"i", "TXT_YES"}, {"s", "Tak"}}));

  const json stages = json::parse(tables.data.at("stage_data3"));
  ASSERT_EQ(stages.size(), 1000);
  for (int hundred = 1; hundred <= 10; ++hundred) {
    // Rows count from 0, so stage 100 is row 99. Stages 100 to 900 bring bosses 61 to 69, and
    // stage 1000 brings 59.
    EXPECT_EQ(stages[hundred * 100 - 1]["b_i"], hundred < 10 ? 60 + hundred : 59);
  }
}

TEST_F(TablesTest, AMapIntroducesItsCastAndRotatesItsBosses) {
  change("tables/maps.json", "/maps/1/cast", {"bog_blob", "jelly_jester", "magma_dollop", "belfry_bat"});  // 3 to 6
  change("tables/maps.json", "/maps/1/bosses", {"gourd_warden", "squash_squire"});                         // 0, 1
  change("tables/maps.json", "/maps/1/big_bosses", {"straw_stalker", "harvest_reaper"});                   // 8, 9
  const json stages = table("stage_data3");
  const auto encounter = [&](int stage) {
    const json& row = stages[stage - 1];
    return json{row["s"], row["m_i"], row["e1_i"], row["e2_i"], row["e3_i"], row["e4_i"], row["b_i"]};
  };
  // The numbers fit a rotation by the stage's place on the map. Stage 51 starts the cast of three
  // at its first member and wraps for the fourth slot: 3, 4, 5, 3. Stage 52 starts one further on.
  // Stages 55 and 60 take the big bosses, 8 and 9. By stage 61 the fourth member has joined, and a
  // shift of 10 over four members starts at the third: 5, 6, 3, 4.
  EXPECT_EQ(encounter(51), (json{51, 1, 3, 4, 5, 3, 0}));
  EXPECT_EQ(encounter(52), (json{52, 1, 4, 5, 3, 4, 1}));
  EXPECT_EQ(encounter(55), (json{55, 1, 4, 5, 3, 4, 8}));
  EXPECT_EQ(encounter(60), (json{60, 1, 3, 4, 5, 3, 9}));
  EXPECT_EQ(encounter(61), (json{61, 1, 5, 6, 3, 4, 0}));
}

TEST_F(TablesTest, AMonsterStandsAsTheRigThatItExtends) {
  write("rigs/monster/gourd_warden.json",
        R"({"stand": {"box": [-5, -20, 30, 40], "shadow": "xs", "shadow_offset": [1, 2]}})");
  write("rigs/monster/squash_squire.json", R"({"extends": "gourd_warden"})");
  write("rigs/monster/pumpkin_king.json", R"({"extends": "squash_squire"})");
  // The king reaches the warden's box and shadow through two `extends`, but keeps its own name in
  // `f`.
  const json king = table("monster5")[2];
  EXPECT_EQ((json{king["o_x"], king["o_y"], king["o_w"], king["o_h"], king["sh_i"], king["sh_ox"], king["sh_oy"]}),
            (json{-5, -20, 30, 40, 3, 1, 2}));
  EXPECT_EQ(king["f"], "pumpkin_king");
  EXPECT_EQ(king["s_i"], 10);
}

TEST_F(TablesTest, TheLastGroupOfMilestonesRepeats) {
  change("tables/mercenaries.json", "/milestones/hero", json::parse(R"([
    {"every": 10, "bonuses": ["x2", "x2", "x2", "x2", "x4"]},
    {"every": 50, "bonuses": ["x3", "x3", "x3", "x3", "+15%"]}])"));
  const json hero = table("levelup4")[0];
  // The fifth bonus of the first group comes at 5 * 10 = 50; "x4" is stored as kind 0 with value
  // 4.
  EXPECT_EQ((json{hero["p_l5"], hero["p_i5"], hero["p_v5"]}), (json{50, 0, 4}));
  // After level 50 the second group runs four times, 20 milestones of 50 levels each, so the 25th
  // stands at 50 + 1000 = 1050. It is the fifth of its group again, "+15%", stored as kind 1 with
  // value 15.
  EXPECT_EQ((json{hero["p_l25"], hero["p_i25"], hero["p_v25"]}), (json{1050, 1, 15}));
}

TEST_F(TablesTest, TextsQuoteTheTablesAndFallBackToEnglish) {
  change("tables/skills.json", "/0/effect", 12.5);
  // `{effect}` is filled from the table during the build, while `{0}` stays in the text. German
  // then lacks the text and French has `{1}` where English has `{0}`; both are expected to come
  // out in English.
  change("lang/en.json", "/skills/war_cry/description", "+{effect}% for {0}");
  change("lang/ja.json", "/skills/war_cry/description", "{0}é𠮷{effect}");
  change("lang/de.json", "/skills/war_cry/description", nullptr);
  change("lang/fr.json", "/skills/war_cry/description", "{1} {effect}");
  const table_set tables = build_tables(root_);
  const json skill = json::parse(tables.data.at("skill3"))[0];
  EXPECT_EQ(skill["d_j"], "{0}é𠮷12.5");
  EXPECT_EQ(skill["d_de"], "+12.5% for {0}");
  EXPECT_EQ(skill["d_fr"], "+12.5% for {0}");
  // 𠮷 lies above U+FFFF, so this holds only if the set is made of whole code points and not of
  // UTF-16 halves.
  for (const char32_t character : {U'é', U'𠮷', U'한'}) {
    EXPECT_TRUE(tables.characters.at("lang/ja.json").contains(character));
  }
  // Each language file has its own set: a character written into the Japanese text must not turn
  // up in the English one.
  EXPECT_FALSE(tables.characters.at("lang/en.json").contains(U'𠮷'));
}

TEST_F(TablesTest, EachFaultIsNamedOnceWithItsFile) {
  const struct {
    std::string file;
    std::string pointer;
    json value;
    // Only the beginning of the message, enough to tell the place and the kind of fault.
    std::string what;
  } faults[] = {
      {"lang/de.json", "/interface/TXT_YES", nullptr, "interface.TXT_YES: is not translated"},
      {"lang/de.json", "/interface/TXT_YEAH", "Ja", "interface.TXT_YEAH: has no English text"},
      {"lang/ru.json", "/interface/TXT_BOSS", "{0} {0}", "interface.TXT_BOSS: placeholders differ"},
      {"tables/config.json", "/ad_gold_divisor", 0, "ad_gold_divisor: must be above 0"},
      {"tables/config.json", "/critical_percent", "2", "critical_percent: must be a number"},
      {"tables/config.json", "/fly_rewards/0/percent", 100, "fly_rewards: the chances add up"},
      {"tables/formula.json", "/rebirth_formula1", nullptr, "rebirth_formula1: is missing"},
      {"tables/formula.json", "/monster_gold_offset", 1.001, "monster_gold_offset: does not make"},
      {"tables/formula.json", "/hero_cost_formula1", 1.2, "hero_cost_formula1: makes an amount infinite"},
      {"tables/maps.json", "/maps/0/cast/1", "nobody", "maps[0].cast[1]: there is no monster"},
      {"tables/maps.json", "/maps/0/bosses", json::array(), "maps[0].bosses: must not be empty"},
      {"tables/maps.json", "/maps/0/coins", 0, "maps[0].coins: must be a whole number from 1 to 10"},
      {"tables/maps.json", "/maps/1/dragon", "bog_blob", "maps[1].dragon: \"bog_blob\" is no dragon"},
      {"tables/mercenaries.json", "/company/2/id", "pip", "company[2].id: \"pip\" is used twice"},
      {"tables/mercenaries.json", "/milestones/mercenary/0/bonuses/0", "x0", "milestones.mercenary[0].bonuses[0]"},
      {"tables/items.json", "/2/cost/step", 0.4, "[2].cost.step: must be at least 0.5"},
      {"tables/achievements.json", "/taps/1/count", 5, "taps[1]: must ask for more"},
      {"rigs/monster/bog_blob.json", "", {{"extends", "bog_blob"}}, "extends: goes round in a circle"},
  };
  for (const auto& fault : faults) {
    // Kept to put the file back after the case, so that each fault is built alone on otherwise
    // sound content. The checks use EXPECT, which lets the loop go on to that restoring step after
    // a failure.
    const json sound = read(fault.file);
    change(fault.file, fault.pointer, fault.value);
    const table_set tables = build_tables(root_);
    // Exactly one problem: a fault must not drag further complaints behind it, such as one for
    // every row that uses the bad value.
    EXPECT_EQ(tables.problems.size(), 1) << listing(tables);
    EXPECT_TRUE(listing(tables).starts_with(fault.file + ": " + fault.what)) << fault.what << "\n" << listing(tables);
    write(fault.file, sound.dump());
  }
}

TEST_F(TablesTest, MissingAndBrokenFilesAreReportedNotThrown) {
  fs::remove(root_ / "art/pictures/overview_img/levelup/3.svg");
  fs::remove(root_ / "rigs/monster/bog_blob.json");
  // Cut off in the middle, so the parser fails at the end of the text.
  write("lang/th.json", "{\"interface\": ");
  change("lang/en.json", "/items/candy/description", "{0} sweets");
  const std::string problems = listing(build_tables(root_));
  for (const char* expected :
       {"company[3]: has no picture art/pictures/overview_img/levelup/3.svg", "has no rig rigs/monster/bog_blob.json",
        "lang/th.json: parse error at line 1", "lang/en.json: items.candy.description: nothing fills {0}"}) {
    // The four faults share one build, so none may hide another. Other problems may stand beside
    // them, which is why each text is searched for anywhere in the listing.
    EXPECT_NE(problems.find(expected), std::string::npos) << expected;
  }
  EXPECT_FALSE(build_tables(root_ / "nowhere").problems.empty());
}

}  // namespace
}  // namespace qm::pack
