#include "engine/runtime/census.hpp"

#include "engine/runtime/signal.hpp"

namespace qm {
namespace {

// Like the live counts, these belong to the program rather than to one run of the game.
std::map<miss_kind, miss_tally> tallies;
signal<miss_kind, std::string_view> miss_listeners;

}  // namespace

census take_census() {
  return {.display_objects = counted<display_object_kind>::live_count(),
          .textures = counted<texture_page_kind>::live_count(),
          .listeners = counted<listener_kind>::live_count(),
          .tweens = counted<tween_kind>::live_count(),
          .timers = counted<timer_kind>::live_count()};
}

void note_miss(miss_kind kind, std::string_view name) {
  miss_tally& tally = tallies[kind];
  if (const auto found = tally.find(name); found != tally.end()) {
    ++found->second;
  } else {
    tally.emplace(name, 1);
  }
  miss_listeners.emit(kind, name);
}

const miss_tally& misses(miss_kind kind) { return tallies[kind]; }

connection on_miss(std::function<void(miss_kind, std::string_view)> listener) {
  return miss_listeners.connect(std::move(listener));
}

}  // namespace qm
