/*
 * Spreads indexed work over threads that draw the next index from a shared counter, so a slow item
 * holds up one thread while the others go on. A failure does not stop the remaining indexes.
 */
#include "pack/support/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace qm::pack {

unsigned core_count() { return std::max(1u, std::thread::hardware_concurrency()); }

void parallel_for(std::size_t count, const std::function<void(std::size_t index)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto take_turns = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        // Each index has its own slot, so threads store failures without a lock; the joins below
        // make them visible here.
        failures[index] = std::current_exception();
      }
    }
  };

  std::vector<std::thread> workers;
  while (workers.size() < std::min<std::size_t>(count, core_count())) workers.emplace_back(take_turns);
  for (auto& worker : workers) worker.join();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace qm::pack
