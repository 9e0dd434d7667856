/*
 * Builds small effect and tune sources with `plan_sounds` and measures the MP3s that come out:
 * their length, loudness and pitch. Each test writes its files into a `sources` tree, runs the
 * planner, looks at the reported problems, and then decodes the products back to samples for the
 * helpers at the top. Decoding calls `lame` and `sox`, so both must be installed. The last test
 * feeds faulty sources and reads only the problem texts.
 */
#include <cmath>
#include <span>

#include "pack/sound/sounds.hpp"
#include "pack/sound/wave.hpp"
#include "tools/pack/content_fixture.hpp"

namespace qm::pack {
namespace {

using testing::HasSubstr;

/// The first channel.
std::vector<float> decode(const bytes& mp3) {
  const temp_folder scratch;
  run_program({"lame", "--quiet", "--decode", scratch.write("in.mp3", mp3), scratch / "in.wav"});
  run_program({"sox", scratch / "in.wav", "-t", "f32", scratch / "raw", "remix", "1"});
  const bytes raw = read_file(scratch / "raw");
  // The raw file has no header, so its size over four bytes a float is the number of samples.
  std::vector<float> samples(raw.size() / sizeof(float));
  raw.copy(reinterpret_cast<char*>(samples.data()), raw.size());
  return samples;
}

std::span<const float> between(const std::vector<float>& samples, double from, double to) {
  // Takes seconds. The range must lie inside the samples, as `subspan` does not check it, and the
  // result points into `samples`, which must outlive it.
  return std::span(samples).subspan(std::lround(from * SAMPLE_RATE), std::lround((to - from) * SAMPLE_RATE));
}

double decibels(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  // Silence gives -120 rather than minus infinity, thanks to the 1e-12.
  return 10 * std::log10(energy / static_cast<double>(samples.size()) + 1e-12);
}

double hertz(std::span<const float> samples) {
  int rises = 0;
  // One rise through zero per cycle: 132 rises in 0.3 s make 440 Hz.
  for (std::size_t at = 1; at < samples.size(); ++at) rises += samples[at - 1] < 0 && samples[at] >= 0;
  return 1.0 * rises * SAMPLE_RATE / static_cast<double>(samples.size());
}

TEST(Effects, HaveTheirLayersInTimeAndTuneAndAllOneLoudness) {
  sources tree;
  tree.write("sound/effect/a.fx", "# Two beeps.\n0 0 swell 0.4 sine 500\n\n0.6 -12 swell 0.4 sine 800\nend 2\n");
  tree.write("sound/effect/monster/quiet.fx", "0 -50 swell 0.4 sine 500 | lowpass 2000\nend 2");
  tree.write("sound/effect/ocarina.fx", "0 0 notes 79 0.5 0.4 A4 Bb5\nend 2");
  tree.write("sound/effect/click.fx", "0 0 strike 0.01 whitenoise\nend 0.1");
  tree.run(plan_sounds);
  ASSERT_EQ(tree.problems(), "");

  const auto beeps = decode(tree.product("sound/effect/a.mp3"));
  ASSERT_EQ(beeps.size(), 2u * SAMPLE_RATE);
  const double first = decibels(between(beeps, 0.07, 0.17));
  EXPECT_NEAR(first, -17, 1);
  EXPECT_LT(decibels(between(beeps, 0.45, 0.55)), -70);
  // Both windows open 0.07 s after their layer begins, so they compare the same part of the swell,
  // and the -12 in the source is what remains.
  EXPECT_NEAR(decibels(between(beeps, 0.67, 0.77)), first - 12, 0.5);
  EXPECT_NEAR(decibels(between(decode(tree.product("sound/effect/monster/quiet.mp3")), 0.07, 0.17)), first, 0.5);

  const auto ocarina = decode(tree.product("sound/effect/ocarina.mp3"));
  EXPECT_NEAR(hertz(between(ocarina, 0.1, 0.4)), 440, 10);
  // A semitone at this height is about 55 Hz wide, so the tolerance still tells a wrong note.
  EXPECT_NEAR(hertz(between(ocarina, 0.7, 0.9)), 932, 20);

  const wave click{1, decode(tree.product("sound/effect/click.mp3"))};
  EXPECT_LT(click.peak(), -3) << "too short to reach the loudness without clipping";
}

TEST(Tunes, LastExactlyTheirBarsAndRingOnIntoTheirBeginning) {
  sources tree;
  tree.write("sound/bgm/bell.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz3 | z2 c |\n");
  tree.run(plan_sounds);
  ASSERT_EQ(tree.problems(), "");

  const auto loop = decode(tree.product("sound/bgm/bell.mp3"));
  // Two bars of three quarters at 120 a minute: 6 * 0.5 s.
  ASSERT_EQ(loop.size(), 3u * SAMPLE_RATE);
  // The bell is struck at 2.5 s and still sounds at 3 s. Its tail has to continue at the start of
  // the loop, or the first 0.03 s would be silent.
  EXPECT_NEAR(decibels(between(loop, 0, 0.03)), decibels(between(loop, 2.97, 3)), 4);
  EXPECT_GT(decibels(between(loop, 2.52, 2.6)), decibels(between(loop, 2.4, 2.48)) + 15);
}

TEST(BadSounds, AreNamedWithTheirFaults) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"a.fx", "0 0 strike 0.1 sine 300", "has no line \"end SECONDS\""},
      {"a.fx", "# Hush.\nend 1", "line 2: is silent"},
      {"a.fx", "-1 0 strike 0.1 sine 300", "line 1: expected a number from 0 to 10, not \"-1\""},
      {"a.fx", "0 0 hum 1", "line 1: expected strike, swell or notes"},
      {"a.fx", "0 0 notes 9 0 1 H4", "line 1: expected a number from 0 to 127, not \"H4\""},
      {"a.fx", "0 0 strike 0.1 sine 300 | lowpass", "line 1: sox failed"},
      {"a.fx", "0 0 strike 0.1 sine 300\nend 1\n0 0 strike 0.1 sine 300", "line 3: comes after the end"},
      {"a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | CDEF |\n", "Warning in line"},
  };
  for (const auto& [file, text, complaint] : cases) {
    sources tree;
    tree.write("sound/" + file, text);
    tree.run(plan_sounds);
    EXPECT_THAT(tree.problems(), HasSubstr("sound/" + file + ": " + complaint));
  }
}

}  // namespace
}  // namespace qm::pack
