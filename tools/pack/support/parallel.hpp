#pragma once

#include <cstddef>
#include <functional>

namespace qm::pack {

unsigned core_count();

/// Runs `work` for every index below `count`, on all cores. When all is done, rethrows what the lowest index threw.
void parallel_for(std::size_t count, const std::function<void(std::size_t index)>& work);

}  // namespace qm::pack
