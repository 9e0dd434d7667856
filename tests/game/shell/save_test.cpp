/*
 * Follows a score from the slot's JSON through encryption to the stored record and back, with full
 * disks, garbled records, guest records and cloud copies in between. A slot supplies and accepts
 * JSON, its base class decides whether to write, and the tests check the result through a second
 * slot or by reading local_obj directly. Ordinary saves depend on a shared flag in game_manager
 * saying that saved data has been restored; forced saves do not. User id and version are global
 * too, and choose the record's name and whether the cloud is asked.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/ports/ports.hpp"
#include "game/common_lib/save_data/local_obj.hpp"
#include "game/conf.hpp"
#include "game/logic/EventIDManager.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/logic/util/util_crypt.hpp"
#include "host/posix/disk.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

struct score_slot : save_data_abstract {
  explicit score_slot(double interval_sec = 0) : save_data_abstract("score", interval_sec) {}

  bool set_info(const json& info) override {
    // at() throws when the key is missing or the JSON is no object, so a record such as [] counts
    // as unreadable instead of leaving an old score in place.
    score = info.at("score");
    return true;
  }
  json make_info_obj() const override { return {{"score", score}}; }

  int score = 0;
};

// Builds the same text that a slot would store, so tests can plant records and compare them byte
// for byte.
std::string record_of(int score) { return util_crypt::encrypt(json{{"score", score}}.dump()); }

struct Saves : shell_fixture {
  static void mark_restored() { logic::game::game_manager::getInstance().set_did_load_saved_data(true); }

  // Reads through a fresh slot, so the result comes from the record and not from the score held in
  // memory. -1 stands for no loadable record.
  static int stored_score() {
    score_slot reader;
    return reader.load() ? reader.score : -1;
  }

  score_slot slot;
};

TEST_F(Saves, CipherFillsWholeBlocksAndEndsAtTheFirstZero) {
  // Text is filled up to whole blocks of 16 bytes and then written as base64, 4 characters for
  // every 3 bytes. So 16 bytes give 24 characters, 17 become 32 and give 44, and 32 stay 32 with
  // no extra block. The last text is 22 bytes in UTF-8 and also gives 44.
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0}, {std::string(16, 'a'), 24}, {std::string(17, 'a'), 44}, {std::string(32, 'a'), 44}, {"한국어 ภาษา", 44}};
  for (const auto& [text, length] : cases) {
    EXPECT_EQ(util_crypt::encrypt(text).size(), length) << text;
    EXPECT_EQ(util_crypt::decrypt(util_crypt::encrypt(text)), text);
  }
  // The filling is zeros and its length is not recorded, so decryption stops at the first zero and
  // a text with a zero inside comes back cut.
  EXPECT_EQ(util_crypt::decrypt(util_crypt::encrypt(std::string("a\0b", 3))), "a");
  // 20 bytes are not a whole number of 16-byte blocks.
  EXPECT_EQ(util_crypt::decrypt(host_ports().codecs.base64_encode(bytes(20, 'x'))), std::nullopt);
}

TEST_F(Saves, ARecordEncipheredByOpensslLoads) {
  const auto hex = [](std::string_view text) {
    std::string digits;
    for (const char each : text) digits += fmt::format("{:02x}", each);
    return digits;
  };
  bytes plain = R"({"score": 4711, "note": "three blocks"})";
  // With -nopad openssl takes whole blocks only, so the 39 bytes of JSON are filled with zeros to
  // 48, just as encrypt fills them.
  plain.resize(48, '\0');
  const auto command =
      fmt::format("openssl enc -aes-128-cbc -nopad -a -A -K {} -iv {} -in {} -out {}", hex(util_crypt::CRYPTO_KEY),
                  hex(util_crypt::CRYPTO_IV), folder.write("plain", plain).string(), (folder / "cipher").string());
  ASSERT_EQ(std::system(command.c_str()), 0);

  local_obj::save("score", "e", read_file(folder / "cipher").value());
  EXPECT_EQ(stored_score(), 4711);
}

TEST_F(Saves, OnlyAForcedSaveIsWrittenBeforeTheRestore) {
  slot.score = 7;
  EXPECT_FALSE(slot.save());
  EXPECT_EQ(stored_score(), -1);
  EXPECT_TRUE(slot.save(true));
  // A restart in between shows that the forced save reached the disk and not just memory.
  restart();
  EXPECT_EQ(stored_score(), 7);
}

TEST_F(Saves, AThrottledSlotDropsSavesWithinItsInterval) {
  mark_restored();
  score_slot throttled(25);
  // With an interval of 25 s the clock runs 0, 10, 25.1, 49.1, 55.1, 75.1, 80.2. The save at 10 is
  // dropped and does not push the next one back: 25.1 is measured from 0. The forced save at 55.1
  // does restart the interval, so 75.1 is too early and 80.2, 25.1 s later, is written.
  const struct {
    double wait_sec;
    bool force, is_written;
  } saves[] = {{0, false, true}, {10, false, false}, {15.1, false, true}, {24, false, false},
               {6, true, true},  {20, false, false}, {5.1, false, true}};
  for (const auto& each : saves) {
    host.wait(each.wait_sec);
    // A new score each round makes the stored one match only if this very save was written.
    ++throttled.score;
    EXPECT_EQ(throttled.save(each.force), each.is_written) << throttled.score;
    EXPECT_EQ(stored_score() == throttled.score, each.is_written) << throttled.score;
  }
}

TEST_F(Saves, UnreadableRecordsAreKeptBesideTheNewOne) {
  // Each text fails at a later stage: no base64, no whole blocks (24 characters less 4 leave 13
  // bytes), JSON that breaks off, and sound JSON without a score.
  const std::string garbled[] = {"%%%", record_of(5).substr(4), util_crypt::encrypt("{\"score\": 5"),
                                 util_crypt::encrypt("[]")};
  for (const std::string& text : garbled) {
    local_obj::save("score", "e", text);
    EXPECT_FALSE(slot.load());
    // Loading twice must not set the same record aside twice, or the numbers checked below would
    // run ahead.
    EXPECT_FALSE(slot.load());
    EXPECT_TRUE(slot.save(true));
  }
  for (std::size_t i = 0; i < std::size(garbled); ++i)
    EXPECT_EQ(local_obj::load("score", fmt::format("unreadable{}", i + 1)), garbled[i]);
  // The failed loads left the slot's score at 0, and that is what was saved.
  EXPECT_EQ(stored_score(), 0);
}

TEST_F(Saves, AnUnreadableRecordOutlastsADiskThatWasFullAtTheStart) {
  local_obj::save("score", "e", "%%%");
  host.refuse_writes();
  EXPECT_FALSE(slot.load());
  host.refuse_writes(false);
  // The copy could not be made while the disk was full, so the garbled record has to be set aside
  // before this save takes its place.
  EXPECT_TRUE(slot.save(true));
  EXPECT_EQ(local_obj::load("score", "unreadable1"), "%%%");
}

TEST_F(Saves, ARefusedWriteFailsAndIsToldOnce) {
  slot.score = 1;
  slot.save(true);
  host.refuse_writes();
  slot.score = 2;
  EXPECT_FALSE(slot.save(true));
  // It fails again but adds no second message.
  EXPECT_FALSE(slot.save(true));
  EXPECT_THAT(messages, ElementsAre(HasSubstr("cannot be saved")));
  EXPECT_EQ(stored_score(), 1);
}

TEST_F(Saves, AGuestsRecordMovesUnderTheUsersId) {
  local_obj::save("score", "e", record_of(9));
  logic::user::user_data::getInstance().set_uid("42");
  EXPECT_TRUE(slot.load());
  slot.reset_local();
  // The record now stands unchanged under the name with the id, and the plain name holds an
  // enciphered empty object instead of the guest's score.
  EXPECT_EQ(local_obj::load("score42", "e"), record_of(9));
  EXPECT_EQ(local_obj::load("score", "e"), util_crypt::encrypt("{}"));
}

TEST_F(Saves, TheCloudCopyReplacesTheLocalRecordWhenItIsReadable) {
  struct portal_page : script_port {
    bool call(const std::string& function, const std::string& arguments) override {
      calls.push_back(function + arguments);
      return true;
    }
    std::vector<std::string> calls;
  } page;
  // Set before the restart, so that the new run starts with the page as its script port.
  host.options.script = &page;
  restart();
  // Without a web version there is no cloud to ask.
  EXPECT_FALSE(slot.load_from_cloud());

  conf::set_version("release_web_kg");
  local_obj::save("score", "e", record_of(1));
  std::vector<int> loaded;
  const connection listening = slot.on(EventIDManager::EVENT_LOADED_DATA, [&] { loaded.push_back(slot.score); });
  // The torn copy makes the slot fall back on the local record, score 1; the readable one then
  // gives 2. The answer for another slot comes first each time and must be ignored, or 3 would
  // appear in loaded.
  for (const std::string& copy : {std::string("torn"), record_of(2)}) {
    slot.load_from_cloud();
    page.called.emit("parse_loaded", json::array({"another slot", record_of(3)}).dump());
    page.called.emit("parse_loaded", json::array({"score", copy}).dump());
  }
  EXPECT_THAT(page.calls, testing::Each(R"(parse_load["score"])"));
  EXPECT_THAT(loaded, ElementsAre(1, 2));
  EXPECT_EQ(stored_score(), 2);
  // The page is a local and is destroyed before the fixture's host, so the host is stopped while
  // its script port still exists.
  host.kill();
}

}  // namespace
}  // namespace qm::test
