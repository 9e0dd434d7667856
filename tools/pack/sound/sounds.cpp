/*
 * Plans one job for each score and recipe. A job reads its source and asks the cache for the MP3;
 * on a miss the sound is performed, levelled and encoded. Either way the product is delivered
 * under the source's name.
 */
#include "pack/sound/sounds.hpp"

#include "pack/licenses.hpp"
#include "pack/sound/orchestra.hpp"
#include "pack/sound/recipe.hpp"

namespace qm::pack {
namespace {

/// Of all that has a hand in a sound.
const std::string& studio_version() {
  // Asked once per run, even though jobs side by side may need it first.
  static const std::string VERSION =
      orchestra_version() + run_program({"sox", "--version"}) + run_program({"lame", "--version"});
  return VERSION;
}

void plan_kind(pipeline& line, std::string_view ending, std::string_view recipe, wave (*perform)(const std::string&)) {
  for (const fs::path& file : find_sources(line.content() / "sound", ending)) {
    // Copies all but the pipeline, since the job runs after this function has returned.
    line.plan(file, [=, &line] {
      const std::string source = read_file(file);
      const bytes mp3 = line.store().fetch({recipe, studio_version(), source}, [&] {
        wave sound = perform(source);
        sound.level();
        return encode_mp3(sound);
      });
      line.deliver(source_name(file, line.content()) + ".mp3", mp3);
    });
  }
}

}  // namespace

void plan_sounds(pipeline& line) {
  plan_kind(line, ".abc", "tune 1", play_score);
  plan_kind(line, ".fx", "effect 1", follow_recipe);
  plan_license(line, SOUND_FONT_PACKAGE);
}

}  // namespace qm::pack
