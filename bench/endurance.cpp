// Hours of ordinary play by the bot, from the first start: how fast they pass, and whether they cost memory.

#include <unistd.h>

#include <fstream>
#include <iostream>

#include "drive/driver.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/timers.hpp"
#include "host/posix/temp_folder.hpp"
#include "measure.hpp"

namespace qm::bench {
namespace {

double resident_mb() {
  double mapped_pages = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> mapped_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct new_game {
  explicit new_game(bool render)
      : host({{.package = default_package(), .data_dir = data.path()}}), game(rendering(render), MODE, std::cout) {}

  headless_host& rendering(bool render) {
    host.options.render = render;
    return host;
  }

  static constexpr char MODE[] = "release_mobile";
  temp_folder data;
  headless_host host;
  drive::driver game;
};

void measure_speed() {
  new_game played(false);
  const double real_ms = milliseconds_of([&] { played.game.play("bot 3600"); });
  report("headless_speedup", now_ms() / real_ms);
}

/// The median of the hour's last half, since each map and monster takes another amount while it is shown.
double play_an_hour(drive::driver& game) {
  game.play("bot 1800");
  std::vector<double> samples;
  const connection sampling = every(10'000, [&] { samples.push_back(resident_mb()); });
  game.play("bot 1800");
  return quantile(samples, 0.5);
}

void measure_growth() {
  new_game played(true);
  // Labels are made and dropped as the draw list is built. Filling pixels is slow, and is done far less often.
  const connection building =
      every(100, [] { renderer::getInstance().build(device().screen_width, device().screen_height); });
  const connection drawing = every(10'000, [&] { played.host.screenshot(); });

  const double first_mb = play_an_hour(played.game);
  play_an_hour(played.game);
  report("rss_growth_percent", 100 * (play_an_hour(played.game) / first_mb - 1));
}

}  // namespace
}  // namespace qm::bench

int main() {
  qm::bench::measure_growth();
  qm::bench::measure_speed();
}
