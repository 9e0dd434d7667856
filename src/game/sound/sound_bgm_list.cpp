/*
 * Hands the music from one track to the next: play sends the current track into a fade and
 * reserves the new one, and the end of that fade starts it. The pointers refer to items inside the
 * map, whose entries do not move.
 */
#include "game/sound/sound_bgm_list.hpp"

#include <fmt/core.h>

namespace qm {

using namespace sound_enum;

void sound_bgm_list::load() {
  for (const auto& [id, name] : TRACK_FILES) tracks_.try_emplace(id, id, fmt::format("sound/bgm/{}.mp3", name));
}

bool sound_bgm_list::play(bgm id, double volume, bool fade) {
  const auto found = tracks_.find(id);
  if (found == tracks_.end() || (current_ && current_->type() == id)) return false;
  volume_ = volume;

  const bool must_wait = stop(true, FADE_DURATION_QUICK);
  // Reserved after the stop, which empties the reservation. A track that waits fades in even if no
  // fade was asked for.
  if (must_wait) {
    reserved_ = id;
    return true;
  }

  sound_item& track = found->second;
  if (fading_ == &track) fading_ = nullptr;
  track.stop();
  if (!track.play(fade ? 0 : volume, sound_item::FOR_EVER)) return false;
  if (fade) track.fade_in(FADE_DURATION, volume);
  current_ = &track;
  return true;
}

bool sound_bgm_list::stop(bool fade, double seconds) {
  reserved_ = BGM_NONE;
  if (!current_) return false;
  if (fading_) fading_->stop();
  fading_ = std::exchange(current_, nullptr);

  const auto finish = [this] {
    std::exchange(fading_, nullptr)->stop();
    // With nothing reserved, the lookup in play finds no track and silence remains.
    play(reserved_, volume_, true);
  };
  fade ? fading_->fade_out(seconds, finish) : finish();
  return true;
}

}  // namespace qm
