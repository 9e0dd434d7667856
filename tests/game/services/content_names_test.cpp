/*
 * Compares the names compiled into the game with the content folder, so that a picture, text or
 * sound that is named but not supplied fails here and not while playing. The check runs one way:
 * content that no name refers to goes unnoticed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "game/common_lib/image/embed_image_name.hpp"
#include "game/logic/lang/lang_enum.hpp"
#include "game/sound/sound_bgm_list.hpp"
#include "game/sound/sound_effect_list.hpp"
#include "host/posix/disk.hpp"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// The folder is fixed when the test is built, through a macro.
const fs::path CONTENT = QM_CONTENT_DIR;

TEST(Content, HasEveryPictureTextAndSoundThatTheCodeNames) {
  for (const std::string_view picture : embed_image_ingame_name::ALL) {
    EXPECT_TRUE(fs::is_regular_file(CONTENT / "art/atlases/ingame" / (std::string(picture) + ".svg"))) << picture;
  }

  // The English table decides which texts there are, and the package gives every language the same.
  const auto english = nlohmann::json::parse(read_file(CONTENT / "lang/en.json").value()).at("interface");
  for (const lang_enum::text_key key : lang_enum::TEXT_KEYS) EXPECT_TRUE(english.contains(key.name)) << key.name;

  // The tables hold bare names; folder and extension are added here and must match the source
  // content.
  for (const auto& [id, name] : EFFECT_FILES) {
    EXPECT_TRUE(fs::is_regular_file(CONTENT / "sound/effect" / (std::string(name) + ".fx"))) << name;
  }
  for (const auto& [id, name] : TRACK_FILES) {
    EXPECT_TRUE(fs::is_regular_file(CONTENT / "sound/bgm" / (std::string(name) + ".abc"))) << name;
  }
}

}  // namespace
}  // namespace qm::test
