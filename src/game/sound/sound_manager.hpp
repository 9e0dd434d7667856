#pragma once

#include "engine/runtime/singleton.hpp"
#include "game/sound/sound_bgm_list.hpp"
#include "game/sound/sound_effect_list.hpp"

namespace qm {

/// All music and effects. Nothing plays before `load`, during an ad, in the background or when it is switched off.
class sound_manager : public singleton<sound_manager> {
 public:
  void load();

  bool play_bgm(sound_enum::bgm id, double volume = 1, bool fade = true);
  bool stop_bgm(bool fade = true, double seconds = sound_enum::FADE_DURATION) { return music_.stop(fade, seconds); }

  bool play_effect(sound_enum::effect id, double volume = 1, int loop_count = 1);
  /// Effects are short, and always play to their end.
  void stop_effect(sound_enum::effect /*id*/) {}

 private:
  friend singleton;
  sound_manager() = default;

  sound_effect_list effects_;
  sound_bgm_list music_;
};

}  // namespace qm
