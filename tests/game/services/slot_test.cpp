/*
 * Tests how save_data_abstract stores a record, using a small slot of its own. A save turns the
 * fields into JSON, enciphers the text and writes it under one key; a load goes the opposite way
 * and ends in set_info. Tests read and write the stored text directly, to see it or to damage it.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.hpp"
#include "game/common_lib/hook/rules_hook.hpp"
#include "game/common_lib/save_data/save_data_abstract.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "support/host_fixture.hpp"

namespace qm::test {
namespace {

using nlohmann::json;

/// A slot of two fields that refuses a record lacking either.
struct tally_slot : save_data_abstract {
  tally_slot() : save_data_abstract("tally") {}

  // Refusal comes by exception: at throws when a key is missing, and the assignment throws when
  // the type is wrong. The count is set first, so it may have changed when the name fails.
  bool set_info(const json& info) override {
    count = info.at("count");
    name = info.at("name");
    return true;
  }
  json make_info_obj() const override { return {{"count", count}, {"name", name}}; }

  int count = 0;
  std::string name;
};

/// With no rules above it: this program links the services alone.
struct Slot : host_fixture {
  static std::optional<std::string> stored(const std::string& key = save_data_abstract::KEY_ENCRYPT) {
    return host_ports().storage.read("tally", key);
  }
  static void store(const std::string& record) {
    ASSERT_TRUE(host_ports().storage.write("tally", save_data_abstract::KEY_ENCRYPT, record));
  }

  tally_slot slot;
};

TEST_F(Slot, ItsRecordGoesThroughStorageEncipheredAndComesBackAfterARestart) {
  slot.count = 12;
  slot.name = "Pip";
  ASSERT_TRUE(slot.save(true));
  EXPECT_EQ(util_crypt::decrypt(stored().value()), R"({"count":12,"name":"Pip"})");

  host.restart();
  // A fresh slot starts at zero and an empty name, so the values below can come from storage
  // alone.
  tally_slot reader;
  ASSERT_TRUE(reader.load());
  EXPECT_EQ(reader.count, 12);
  EXPECT_EQ(reader.name, "Pip");
}

TEST_F(Slot, ADamagedRecordIsRefusedAndKeptUntilAGoodOneReplacesIt) {
  const std::string good = util_crypt::encrypt(R"({"count":3,"name":"Pip"})");
  // The records fail at successive stages: decoding, deciphering, parsing, and last the fields,
  // where even valid JSON such as null has none to offer.
  const std::string damaged[] = {
      "%%% not base64",
      good.substr(0, good.size() - 6),
      util_crypt::encrypt(R"({"count":3,"name":"Pip")"),
      util_crypt::encrypt(R"({"count":"three","name":"Pip"})"),
      util_crypt::encrypt(R"({"name":"Pip"})"),
      util_crypt::encrypt("null"),
  };
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    const std::string& record = damaged[i];
    store(record);
    tally_slot reader;
    EXPECT_FALSE(reader.load()) << record;
    EXPECT_EQ(stored(), record) << "a refused record stays where it was";
    // Copies are numbered from 1, so the sixth damaged record ends up under "unreadable6".
    EXPECT_EQ(stored(fmt::format("unreadable{}", i + 1)), record);

    reader.count = 4;
    reader.name = "Rowan";
    EXPECT_TRUE(reader.save(true));
    tally_slot next;
    EXPECT_TRUE(next.load());
    EXPECT_EQ(next.count, 4);
  }
}

TEST_F(Slot, RoutineSavesWaitForTheRulesToSayTheGameIsRestored) {
  slot.count = 1;
  // Without the argument true, a save is routine and writes nothing while no rules confirm the
  // restored game. This keeps initial values from overwriting a record not yet loaded.
  EXPECT_FALSE(slot.save());
  EXPECT_EQ(stored(), std::nullopt);

  struct restored : rules_hook {
    bool did_load_saved_data() const override { return true; }
  };
  rules_hook::install(std::make_shared<restored>());
  EXPECT_TRUE(slot.save());
  EXPECT_TRUE(stored());
}

}  // namespace
}  // namespace qm::test
