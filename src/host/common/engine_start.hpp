#pragma once

#include "engine/ports/ports.hpp"

namespace qm {

/// Starts the rings above a runtime that the host has just made: the ports, the display tree and, for a host that
/// draws and has made its context current, the renderer. Made this early, they outlive every singleton of the game.
void start_engine(const ports& host_ports, bool draws);

}  // namespace qm
