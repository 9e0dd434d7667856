#pragma once

#include <string>
#include <vector>

namespace qm::pack {

using command_line = std::vector<std::string>;

/// Runs a program, with no shell in between, and answers with all that it printed. Throws when it fails.
std::string run_program(const command_line& command);

}  // namespace qm::pack
