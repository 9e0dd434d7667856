#pragma once

#include "engine/runtime/bytes.hpp"
#include "pack/support/process.hpp"

namespace qm::pack {

inline constexpr int SAMPLE_RATE = 44100;

/// Interleaved samples between -1 and 1.
struct wave {
  int channels = 1;
  std::vector<float> samples;

  /// How many samples make up that time.
  std::size_t samples_in(double seconds) const;
  /// In decibels, as all levels here. Throws for silence.
  double peak() const;

  void amplify(double decibels);
  /// Mixes in a wave of as many channels, growing where it has to.
  void add(const wave& other, double start_seconds);
  /// Makes a loop of that length, in which whatever rings on past the end is heard over the beginning.
  void fold(double seconds);
  /// Brings the loudest moment to the game's one loudness, or as near as the peaks allow.
  void level();
};

/// One channel from the arguments of SoX's `synth` effect.
wave synthesize(double seconds, const command_line& arguments);
/// Through a chain of SoX effects. The result's level is arbitrary.
wave shape(wave sound, const command_line& effects);

/// With the header that lets a decoder give back exactly as many samples.
bytes encode_mp3(const wave& sound);

}  // namespace qm::pack
