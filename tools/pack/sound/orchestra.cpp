#include "pack/sound/orchestra.hpp"

#include <fluidsynth.h>

#include <cmath>
#include <map>
#include <sstream>

#include "host/posix/c_handle.hpp"
#include "host/posix/disk.hpp"
#include "host/posix/temp_folder.hpp"
#include "pack/support/files.hpp"

namespace qm::pack {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int DRUM_CHANNEL = 9;
constexpr int STANDARD_KIT = 0;
constexpr int VELOCITY = 100;
/// As abc2midi writes them.
constexpr double TICKS_PER_BEAT = 480;
/// Long enough for the last note and the room to die away.
constexpr double RING_OUT_SECONDS = 4;

/// FluidSynth, recording what it plays.
class orchestra {
 public:
  enum class room { dry, hall };

  explicit orchestra(room acoustics) {
    // Only the instruments that are asked for are unpacked: even the default piano takes longer than most effects.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "player.reset-synth", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", acoustics == room::hall);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth(), SOUND_FONT, false) == FLUID_FAILED) throw file_error(SOUND_FONT, "cannot be read");
  }

  fluid_synth_t* synth() const { return synth_.get(); }

  void record_until(double seconds) {
    const std::size_t start = tape.samples.size();
    if (tape.samples_in(seconds) <= start) return;
    tape.samples.resize(tape.samples_in(seconds));
    float* const out = &tape.samples[start];
    fluid_synth_write_float(synth(), static_cast<int>(tape.samples.size() - start) / 2, out, 0, 2, out, 1, 2);
  }

  wave tape{.channels = 2};

 private:
  c_handle<fluid_settings_t, delete_fluid_settings> settings_{new_fluid_settings()};
  c_handle<fluid_synth_t, delete_fluid_synth> synth_;
};

/// abc2midi succeeds whatever it thinks of a score, so its complaints are picked from what it prints.
bytes to_midi(const std::string& abc) {
  const temp_folder scratch;
  std::istringstream remarks(run_program({"abc2midi", scratch.write("score.abc", abc), "-o", scratch / "score.mid"}));
  for (std::string remark; std::getline(remarks, remark);) {
    if (remark.starts_with("Error") || remark.starts_with("Warning")) throw std::runtime_error(remark);
  }
  if (!fs::exists(scratch / "score.mid")) throw std::runtime_error("holds no tune");
  return read_file(scratch / "score.mid");
}

}  // namespace

wave play_phrase(const phrase& notes) {
  constexpr int RELEASE = 0;
  std::multimap<double, std::pair<int, int>> strokes;
  for (double time = 0; const auto& chord : notes.chords) {
    for (const int key : chord) strokes.insert({{time, {key, VELOCITY}}, {time + notes.hold, {key, RELEASE}}});
    time += notes.step;
  }

  orchestra player(orchestra::room::dry);
  const int channel = notes.instrument == phrase::DRUMS ? DRUM_CHANNEL : 0;
  fluid_synth_program_change(player.synth(), channel, channel == DRUM_CHANNEL ? STANDARD_KIT : notes.instrument);
  double last = 0;
  for (const auto& [time, stroke] : strokes) {
    player.record_until(last = time);
    fluid_synth_noteon(player.synth(), channel, stroke.first, stroke.second);
  }
  player.record_until(last + RING_OUT_SECONDS);

  wave mono;
  const std::vector<float>& stereo = player.tape.samples;
  for (std::size_t at = 0; at < stereo.size(); at += 2) mono.samples.push_back(stereo[at] + stereo[at + 1]);
  return mono;
}

wave play_score(const std::string& abc) {
  const bytes midi = to_midi(abc);
  orchestra band(orchestra::room::hall);
  fluid_synth_program_change(band.synth(), DRUM_CHANNEL, STANDARD_KIT);
  const c_handle<fluid_player_t, delete_fluid_player> conductor(new_fluid_player(band.synth()));
  fluid_player_add_mem(conductor.get(), midi.data(), midi.size());
  fluid_player_play(conductor.get());

  // The player knows the length and the tempo only once it has begun.
  band.record_until(0.1);
  const double beats = std::round(fluid_player_get_total_ticks(conductor.get()) / TICKS_PER_BEAT);
  const double seconds = beats * fluid_player_get_midi_tempo(conductor.get()) / 1e6;
  if (!(seconds > 0)) throw std::runtime_error("is silent");
  band.record_until(seconds + RING_OUT_SECONDS);
  band.tape.fold(seconds);
  return std::move(band.tape);
}

bytes orchestra_version() {
  // A sound font ends with the settings of every instrument and the place of every sample, which speak for all of it.
  constexpr std::size_t INDEX_BYTES = 1 << 20;
  return fluid_version_str() + run_program({"abc2midi", "-ver"}) + qm::read_file(SOUND_FONT, INDEX_BYTES).value_or("");
}

}  // namespace qm::pack
