#pragma once

#include "pack/sound/wave.hpp"

namespace qm::pack {

/// The Debian package of the sound font that plays everything.
inline constexpr std::string_view SOUND_FONT_PACKAGE = "musescore-general-soundfont-small";

/// A few notes on one instrument.
struct phrase {
  static constexpr int DRUMS = -1;

  /// A General MIDI program from 0, or `DRUMS`.
  int instrument = 0;
  /// Seconds from one chord to the next, and how long each is held.
  double step = 0;
  double hold = 0;
  /// MIDI keys.
  std::vector<std::vector<int>> chords;
};

/// Dry, in one channel.
wave play_phrase(const phrase& notes);

/// An ABC score of one tempo, in stereo, as a seamless loop.
wave play_score(const std::string& abc);

/// Tells one sound font, synthesiser and score reader from another, for cache keys.
bytes orchestra_version();

}  // namespace qm::pack
