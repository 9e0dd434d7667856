// What a frame costs, in real time and with the desktop's loader thread and saves. Only the GPU driver's own work is
// left out: the draw list is built but not handed over, and Mesa takes pictures without storing them. A frame that
// waits for the disk counts its wait.

#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/driver.hpp"
#include "drive/sight.hpp"
#include "engine/display/display_tree.hpp"
#include "engine/render/renderer.hpp"
#include "game/logic/config_data/local_data.hpp"
#include "game/logic/levelup/levelup_info_manager.hpp"
#include "game/logic/user/user_data.hpp"
#include "game/obj/monster/data/monster_manager.hpp"
#include "game/obj/reward/ui/reward_list.hpp"
#include "game/stages/game/stage_field.hpp"
#include "host/desktop/worker.hpp"
#include "host/posix/disk.hpp"
#include "host/posix/temp_folder.hpp"
#include "late_game.hpp"
#include "measure.hpp"

namespace qm::bench {
namespace {

struct fight {
  int fingers;
  int taps_per_second;
  int seconds;
};

struct frame_samples {
  std::vector<double> ms, draw_calls, drops;
};

using drive::field;

void touch_all(const headless_host& host, int fingers, touch_phase phase) {
  std::vector<touch> touches;
  for (int id = 0; id < fingers; ++id)
    touches.push_back({id, phase, host.to_pixels({620.0 + 25 * id, 230.0 + id % 4 * 35})});
  display_tree::getInstance().send_touches(touches);
}

frame_samples play(headless_host& host, worker& loader, const fight& plan) {
  const int beat = static_cast<int>(FRAME_RATE) / plan.taps_per_second;
  frame_samples samples;
  auto due = std::chrono::steady_clock::now();
  for (int frame = 0; frame < plan.seconds * FRAME_RATE; ++frame) {
    samples.ms.push_back(milliseconds_of([&] {
      if (frame % beat == 0) touch_all(host, plan.fingers, touch_phase::began);
      if (frame % beat == beat / 2) touch_all(host, plan.fingers, touch_phase::ended);
      loader.poll();
      host.frames();
      renderer::getInstance().build(device().screen_width, device().screen_height);
    }));
    samples.draw_calls.push_back(renderer::getInstance().draw_calls());
    samples.drops.push_back(field().reward_list().count_in_flight());
    std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / 60));
  }
  return samples;
}

/// So that a monster lasts about a second under eleven fingers, whatever the tables say.
void train_hero() {
  auto& wallet = logic::user::user_data::getInstance();
  const double hp = obj::monster::data::monster_manager::getInstance().calc_hp(field().game_data().stage_level);
  while (wallet.touch_damage() < hp / 100 && logic::levelup::levelup_info_manager::getInstance().add_level(0, 1)) {
    wallet.refresh_damage();
  }
}

void make_every_monster_a_gold_box() {
  auto config = nlohmann::json::parse(read_file(default_package() / "plain/data/config3.json").value());
  config[0]["g_b_p"] = 100;
  config[0]["w_p_s"] = 1000;
  logic::config_data::local_data::getInstance().read(config);
}

void run() {
  // Mesa's software driver would otherwise spend milliseconds copying each new monster's page: the GPU's work.
  setenv("GALLIUM_NOOP", "1", 1);
  const temp_folder data;
  worker loader;
  headless_options options;
  options.package = default_package();
  options.data_dir = data.path();
  headless_host host(options);
  drive::driver game(host, "release_mobile", std::cout);
  drive::write_saved_game(host, late_game());

  host.options.render = true;
  host.options.saves_survive = sqlite_storage::survives::power_cut;
  host.options.loader = &loader;
  game.restart();
  while (!field().brain().is_battle_mode()) {
    loader.poll();
    host.frames();
  }
  train_hero();

  const frame_samples ordinary = play(host, loader, {.fingers = 1, .taps_per_second = 5, .seconds = 25});
  report("draw_calls", quantile(ordinary.draw_calls, 1));

  make_every_monster_a_gold_box();
  const frame_samples busy = play(host, loader, {.fingers = 11, .taps_per_second = 10, .seconds = 30});
  report("frame_cpu_ms_median", quantile(busy.ms, 0.5));
  report("frame_cpu_ms_p99", quantile(busy.ms, 0.99));
  report("busy_coins_in_flight_median", quantile(busy.drops, 0.5));
}

}  // namespace
}  // namespace qm::bench

int main() { qm::bench::run(); }
