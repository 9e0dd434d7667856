/*
 * Turns the text of a sound effect into a wave, line by line. Each line's words are taken in order
 * from a stream: what stands before the bar makes a layer, and what follows it is a chain of SoX
 * effects. The layer is brought to its level and mixed in at its start time. A closing "end" line
 * treats the mix as a whole and fixes its length, and errors carry the number of their line.
 */
#include "pack/sound/recipe.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "pack/sound/orchestra.hpp"
#include "pack/support/document.hpp"

namespace qm::pack {
namespace {

// Limits a start time and a length separately, so the mix may run past it until the end line cuts
// it.
constexpr double LONGEST_SECONDS = 10;
constexpr double QUIETEST_LAYER = -60;
constexpr double HIGHEST_MIDI_NUMBER = 127;
/// What lies below would use up headroom without being heard.
constexpr const char* LOWEST_HERTZ = "40";
/// Just enough not to click.
constexpr double STRIKE_SECONDS = 0.002;
constexpr double SWELL_SHARE = 0.25;
constexpr double FADE_OUT_SHARE = 0.3;

// Gives an empty word when none are left, which to_number() refuses.
std::string take_word(std::istream& words) {
  std::string word;
  words >> word;
  return word;
}

// Empty when nothing is left, and shape() then returns its wave as it was.
command_line take_rest(std::istream& words) { return {std::istream_iterator<std::string>(words), {}}; }

double to_number(const std::string& word, double least, double most) {
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // The whole word has to be read, so "3x" fails. An empty word would pass as 0 without its own
  // test, and "nan" fails both comparisons.
  require(!word.empty() && *end == '\0' && number >= least && number <= most,
          fmt::format("expected a number from {} to {}, not \"{}\"", least, most, word));
  return number;
}

double take_seconds(std::istream& words) { return to_number(take_word(words), 0, LONGEST_SECONDS); }

/// A MIDI key by its number or as "C4", "F#5" or "Bb2".
int to_key(const std::string& word) {
  // The gaps are the black keys, so a letter's position is its distance from C in semitones: E is
  // 4, F is 5.
  constexpr std::string_view OCTAVE = "C D EF G A B";
  const std::size_t letter = word.size() < 2 ? OCTAVE.npos : OCTAVE.find(word[0]);
  if (letter == OCTAVE.npos) return static_cast<int>(to_number(word, 0, HIGHEST_MIDI_NUMBER));
  const int accidental = (word[1] == '#') - (word[1] == 'b');
  const int octave = static_cast<int>(to_number(word.substr(accidental == 0 ? 1 : 2), 0, 8));
  // "C4" gives 60, "F#5" gives 78 and "Bb2" gives 46. With octaves from 0 to 8 the result stays
  // between 11 and 120.
  return 12 * (octave + 1) + static_cast<int>(letter) + accidental;
}

phrase read_phrase(std::istream& words) {
  const std::string instrument = take_word(words);
  // Braces evaluate from left to right, so the step is read before the hold; arguments of a
  // function call would not promise that.
  phrase notes{instrument == "drums" ? phrase::DRUMS : static_cast<int>(to_number(instrument, 0, HIGHEST_MIDI_NUMBER)),
               take_seconds(words), take_seconds(words)};
  // Each word is one chord: "C4+E4+G4" gives the keys 60, 64 and 67.
  for (const std::string& chord : take_rest(words)) {
    std::vector<int>& keys = notes.chords.emplace_back();
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) keys.push_back(to_key(name));
  }
  return notes;
}

/// Rises evenly for `rise` seconds, and over the last `fall` seconds dies away along a curve of that power.
void apply_envelope(wave& sound, double rise, double fall, double power) {
  // Takes one sample for one moment, which holds because the waves made here have one channel. The
  // first and the last sample come out as zero.
  for (std::size_t at = 0; at < sound.samples.size(); ++at) {
    const double gone = static_cast<double>(at) / SAMPLE_RATE;
    const double left = static_cast<double>(sound.samples.size() - 1 - at) / SAMPLE_RATE;
    sound.samples[at] *= static_cast<float>(std::min(1.0, gone / rise) * std::pow(std::min(1.0, left / fall), power));
  }
}

wave make_source(std::istream& words) {
  const std::string kind = take_word(words);
  if (kind == "notes") return play_phrase(read_phrase(words));
  require(kind == "strike" || kind == "swell", "expected strike, swell or notes, not \"" + kind + "\"");

  // No shorter than the rise of a strike.
  const double seconds = to_number(take_word(words), STRIKE_SECONDS, LONGEST_SECONDS);
  wave sound = synthesize(seconds, take_rest(words));
  if (kind == "strike") {
    // The fall spans the whole length, so halfway through about 0.18 of the sound is left.
    apply_envelope(sound, STRIKE_SECONDS, seconds, 2.5);
  } else {
    // A swell of 2 seconds rises for 0.5 and falls evenly for 1.5.
    apply_envelope(sound, seconds * SWELL_SHARE, seconds * (1 - SWELL_SHARE), 1);
  }
  return sound;
}

/// Adds a layer to the mix, or with "end" finishes it. True for the end.
bool follow_line(const std::string& line, wave& mix) {
  // Without a bar the whole line is words and the effects are empty. The limits keep substr() from
  // starting past the end, which would throw.
  const std::size_t bar = std::min(line.find('|'), line.size());
  std::istringstream words(line.substr(0, bar)), effects(line.substr(std::min(bar + 1, line.size())));
  const std::string first = take_word(words);
  if (first == "end") {
    const double seconds = take_seconds(words);
    // An echo needs silence to ring in.
    mix.samples.resize(std::max(mix.samples.size(), mix.samples_in(seconds)));
    // The filter makes shape() measure the mix, so an end without any layers throws as silent.
    mix = shape(shape(mix, take_rest(effects)), {"highpass", LOWEST_HERTZ});
    // Effects can change the length, so it is set again here, and the fade comes after the cut so
    // that it ends on the last sample.
    mix.samples.resize(mix.samples_in(seconds));
    apply_envelope(mix, STRIKE_SECONDS / 4, seconds * FADE_OUT_SHARE, 2);
    return true;
  }

  const double start = to_number(first, 0, LONGEST_SECONDS), level = to_number(take_word(words), QUIETEST_LAYER, 0);
  wave layer = shape(make_source(words), take_rest(effects));
  // The level is that of the layer's peak, however loud the source was: a peak at -12 with a level
  // of -6 is raised by 6.
  layer.amplify(level - layer.peak());
  mix.add(layer, start);
  return false;
}

}  // namespace

wave follow_recipe(const std::string& recipe) {
  wave mix;
  bool has_ended = false;
  std::istringstream lines(recipe);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // Skipped lines still count, so the number in an error matches the text.
    if (line.starts_with('#') || line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      require(!has_ended, "comes after the end");
      has_ended = follow_line(line, mix);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  require(has_ended, "has no line \"end SECONDS\"");
  return mix;
}

}  // namespace qm::pack
