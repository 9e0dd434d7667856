/*
 * Plays music and effects on a host whose audio channels can be listed, and checks after given
 * times which tracks sound and how loudly. The fixture writes three tunes to the cache and loads
 * the sound manager. Music changes run one after the other, fade-out before fade-in, so most
 * checks depend on when in the change they are made.
 */
#include <fmt/core.h>

#include "engine/display/display_tree.hpp"
#include "game/logic/game/game_manager.hpp"
#include "game/logic/game/save_data.hpp"
#include "game/sound/sound_manager.hpp"
#include "shell_fixture.hpp"

namespace qm::test {
namespace {

using namespace sound_enum;

struct Sound : shell_fixture {
  Sound() {
    // Other sounds have no file here, which is what makes SOUND_LEVELUP fail below.
    for (const char* file : {"bgm/normal", "bgm/big_boss_battle", "effect/timer"})
      write_cache(fmt::format("sound/{}.mp3", file), "tune");
    sounds.load();
  }

  /// Each channel's name and volume, after that time.
  std::string heard_after(double seconds) {
    host.wait(seconds);
    std::string heard;
    // With no channel open the result is an empty string.
    for (const auto& each : host.audio().channels())
      heard += fmt::format("{} {:.1f};", std::filesystem::path(each.url).stem().string(), each.volume);
    return heard;
  }

  sound_manager& sounds = sound_manager::getInstance();
};

TEST_F(Sound, ATrackFadesOutBeforeTheNextFadesIn) {
  EXPECT_TRUE(sounds.play_bgm(BGM_NORMAL));
  EXPECT_EQ(heard_after(2.1), "normal 1.0;");
  // The track is already playing, so asking again is refused.
  EXPECT_FALSE(sounds.play_bgm(BGM_NORMAL));
  EXPECT_TRUE(sounds.play_bgm(BGM_BIG_BOSS, 0.8));
  // 0.6 s into the change the old track is alone and nearly silent. At 2.0 s the new one is alone
  // at 0.6, and by 3.1 s it has reached the 0.8 asked for.
  EXPECT_EQ(heard_after(0.6), "normal 0.2;");
  EXPECT_EQ(heard_after(1.4), "big_boss_battle 0.6;");
  EXPECT_EQ(heard_after(1.1), "big_boss_battle 0.8;");
}

TEST_F(Sound, AStopCallsOffTheTrackThatIsWaiting) {
  sounds.play_bgm(BGM_NORMAL, 1, false);
  host.wait(0.1);
  sounds.play_bgm(BGM_BIG_BOSS);
  // The second track is still waiting for the first to fade. The stop must cancel it as well, or
  // it would be heard 3 s later.
  sounds.stop_bgm();
  EXPECT_EQ(heard_after(3), "");
}

TEST_F(Sound, ATrackAskedForWhileItFadesOutPlaysOn) {
  sounds.play_bgm(BGM_NORMAL, 1, false);
  host.wait(0.1);
  sounds.stop_bgm();
  host.wait(1);
  sounds.play_bgm(BGM_NORMAL);
  // One channel at full volume: the fade was turned round and no second copy was started.
  EXPECT_EQ(heard_after(3), "normal 1.0;");
}

TEST_F(Sound, AnEffectWaitsForItsFileAndABrokenOneStaysSilent) {
  EXPECT_TRUE(sounds.play_effect(SOUND_TIMER, 0.5));
  // Both requests come before any time has passed. One channel results, and the volume of 12 is
  // held at 10.
  EXPECT_TRUE(sounds.play_effect(SOUND_TIMER, 12));
  EXPECT_EQ(heard_after(0.1), "timer 10.0;");
  EXPECT_FALSE(sounds.play_effect(SOUND_LEVELUP));
}

TEST_F(Sound, NothingPlaysDuringAnAdInTheBackgroundOrSwitchedOff) {
  // Lets the loading finish, so that the refusals below come from the ad, the stopped display and
  // the switch.
  host.wait(0.1);
  auto& game = logic::game::game_manager::getInstance();
  game.set_is_ad_playing(true);
  EXPECT_FALSE(sounds.play_effect(SOUND_TIMER));
  game.set_is_ad_playing(false);
  display_tree::getInstance().stop();
  EXPECT_FALSE(sounds.play_bgm(BGM_NORMAL));
  display_tree::getInstance().start();
  logic::game::save_data::getInstance().toggle_fx();
  EXPECT_FALSE(sounds.play_effect(SOUND_TIMER));
  EXPECT_EQ(host.audio().times_played(), 0);
  // toggle_fx silences effects and leaves music alone.
  EXPECT_TRUE(sounds.play_bgm(BGM_NORMAL));
}

}  // namespace
}  // namespace qm::test
