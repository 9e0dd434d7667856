#pragma once

#include "engine/runtime/connection.hpp"

namespace qm {

/// The root of all that is shown: it gives the rules their screens and popups, and owns the per-frame tick.
class gpu_main {
 public:
  /// Shows the first screen. The tick is connected before any screen can connect one, so it runs first in a frame.
  void start();

 private:
  connection ticking_;
};

}  // namespace qm
