/*
 * Does the arithmetic of waves in memory and leaves synthesis, filters and encoding to SoX and
 * LAME. Samples travel to and from SoX as raw floats in temporary folders. Filters change the
 * level, so whoever shapes a wave sets its level afterwards, by amplify() or level().
 */
#include "pack/sound/wave.hpp"

#include <algorithm>
#include <cmath>

#include "host/posix/temp_folder.hpp"
#include "pack/support/files.hpp"

namespace qm::pack {
namespace {

constexpr double LOUDNESS = -17;
/// About as long as the ear takes to judge how loud something is.
constexpr double MOMENT_SECONDS = 0.1;
/// The battle plays some sounds half as loud again.
constexpr double HIGHEST_PEAK = -4.5;
/// SoX clips at full scale, so what it is to filter goes in this low.
constexpr double SHAPING_PEAK = -30;
// This is -120 decibels. Refusing anything lower also keeps a zero out of the logarithm in peak().
constexpr float SILENCE = 1e-6f;

command_line operator+(command_line first, const command_line& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Repeatable noise, no dither, no warnings.
command_line sox() { return {"sox", "-R", "-D", "-V1"}; }

// A raw file has no header, so its format is spelled out for input and output alike. It matches
// the floats in a wave's memory.
command_line raw_format(int channels) {
  return {"-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channels)};
}

/// The arguments that name a raw file, written here, as SoX's input.
command_line as_input(const wave& sound, const temp_folder& scratch) {
  const bytes_view raw(reinterpret_cast<const char*>(sound.samples.data()), sound.samples.size() * sizeof(float));
  return raw_format(sound.channels) + command_line{scratch.write("in", raw)};
}

wave run_sox(const command_line& input, int channels, const command_line& effects) {
  const temp_folder scratch;
  // SoX tells these apart by position: input, output, then effects.
  run_program(sox() + input + raw_format(channels) + command_line{scratch / "out"} + effects);
  const bytes raw = read_file(scratch / "out");
  wave sound{channels, std::vector<float>(raw.size() / sizeof(float))};
  std::copy_n(raw.data(), sound.samples.size() * sizeof(float), reinterpret_cast<char*>(sound.samples.data()));
  return sound;
}

/// Weighted as the ear is: little for rumble, more for treble.
double loudest_moment(const wave& sound) {
  const wave heard = shape(sound, {"highpass", "80", "treble", "4", "1700"});
  // Counts all channels: 4410 samples for one, 8820 for two.
  const std::size_t window = heard.samples_in(MOMENT_SECONDS);
  double energy = 0, most = 0;
  for (std::size_t at = 0; at < heard.samples.size(); ++at) {
    const double entering = heard.samples[at], leaving = at >= window ? heard.samples[at - window] : 0;
    // A running sum of squares over the window: each step adds the newest sample and drops the one
    // that has just left.
    energy += entering * entering - leaving * leaving;
    most = std::max(most, energy);
  }
  // The mean is over a full window, so a sound shorter than that counts as quieter. The last terms
  // undo the level set by shape(): a sound that peaked at -6 was lowered by 24, which is added
  // back.
  return 10 * std::log10(most / static_cast<double>(window)) + sound.peak() - SHAPING_PEAK;
}

}  // namespace

// Rounded before the channels are counted, so a position never falls between the two samples of a
// stereo pair.
std::size_t wave::samples_in(double seconds) const { return std::lround(seconds * SAMPLE_RATE) * channels; }

double wave::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  if (highest < SILENCE) throw std::runtime_error("is silent");
  // A highest sample of 0.5 gives about -6, and 1 gives 0.
  return 20 * std::log10(highest);
}

void wave::amplify(double decibels) {
  const auto factor = static_cast<float>(std::pow(10, decibels / 20));
  for (float& sample : samples) sample *= factor;
}

void wave::add(const wave& other, double start_seconds) {
  const std::size_t start = samples_in(start_seconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  // Sums are not limited, so a mix may exceed 1 until it is levelled.
  for (std::size_t at = 0; at < other.samples.size(); ++at) samples[start + at] += other.samples[at];
}

void wave::fold(double seconds) {
  const std::size_t length = samples_in(seconds);
  // The remainder lets a tail longer than the loop go round more than once: with a length of 4,
  // sample 9 is added to sample 1.
  for (std::size_t at = length; at < samples.size(); ++at) samples[at % length] += samples[at];
  samples.resize(length);
}

// The smaller gain wins. With a loudest moment of -20 and a peak of -6, loudness asks for 3
// decibels but the peak allows 1.5.
void wave::level() { amplify(std::min(LOUDNESS - loudest_moment(*this), HIGHEST_PEAK - peak())); }

wave synthesize(double seconds, const command_line& arguments) {
  return run_sox({"-r", std::to_string(SAMPLE_RATE), "-c", "1", "-n"}, 1,
                 command_line{"synth", std::to_string(seconds)} + arguments);
}

wave shape(wave sound, const command_line& effects) {
  // Returns before the peak is measured, so silence throws only when there are effects to apply.
  if (effects.empty()) return sound;
  sound.amplify(SHAPING_PEAK - sound.peak());
  const temp_folder scratch;
  return run_sox(as_input(sound, scratch), sound.channels, effects);
}

bytes encode_mp3(const wave& sound) {
  const temp_folder scratch;
  const fs::path wav = scratch / "sound.wav", mp3 = scratch / "sound.mp3";
  // Goes in at its own level, unlike in shape(), so the wave has to be levelled before.
  run_program(sox() + as_input(sound, scratch) + command_line{"-b", "16", wav});
  run_program({"lame", "--quiet", "--noreplaygain", "-V", "3", wav, mp3});
  return read_file(mp3);
}

}  // namespace qm::pack
