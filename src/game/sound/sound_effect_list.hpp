#pragma once

#include <map>

#include "game/sound/sound_enum.hpp"
#include "game/sound/sound_item.hpp"

namespace qm {

/// The effects, any number of which may sound at once.
class sound_effect_list {
 public:
  void load();
  /// False for an id without an effect.
  bool play(sound_enum::effect id, double volume, int loop_count);

 private:
  std::map<sound_enum::effect, sound_item> effects_;
};

}  // namespace qm
