#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "game/sound/sound_enum.hpp"
#include "game/sound/sound_item.hpp"

namespace qm {

/// Each track's file, in "sound/bgm/" and without its ".mp3".
inline constexpr std::pair<sound_enum::bgm, std::string_view> TRACK_FILES[] = {
    {sound_enum::BGM_NORMAL, "normal"},
    {sound_enum::BGM_BIG_BOSS, "big_boss_battle"},
    {sound_enum::BGM_FINAL_BATTLE, "final_battle"},
};

/// The music: one track at a time, which fades out before the next fades in.
class sound_bgm_list {
 public:
  void load();

  /// False for the current track and for an id without one.
  bool play(sound_enum::bgm id, double volume, bool fade);
  /// Also calls off a track that is waiting for its turn. False when no track is current.
  bool stop(bool fade, double seconds);

 private:
  std::map<sound_enum::bgm, sound_item> tracks_;
  sound_item* current_ = nullptr;
  sound_item* fading_ = nullptr;
  sound_enum::bgm reserved_ = sound_enum::BGM_NONE;
  double volume_ = 1;
};

}  // namespace qm
