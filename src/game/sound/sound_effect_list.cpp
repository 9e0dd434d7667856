#include "game/sound/sound_effect_list.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/runtime/census.hpp"

namespace qm {

void sound_effect_list::load() {
  for (const auto& [id, name] : EFFECT_FILES) effects_.try_emplace(id, id, fmt::format("sound/effect/{}.mp3", name));
}

bool sound_effect_list::play(sound_enum::effect id, double volume, int loop_count) {
  const auto found = effects_.find(id);
  if (found != effects_.end()) return found->second.play(volume, loop_count);
  // Before the load, silence is the rule; only an id that has no file at all is a miss.
  const auto listed = [id](const auto& each) { return each.first == id; };
  if (std::none_of(std::begin(EFFECT_FILES), std::end(EFFECT_FILES), listed)) {
    note_miss(miss_kind::sound, fmt::format("effect {}", static_cast<unsigned>(id)));
  }
  return false;
}

}  // namespace qm
