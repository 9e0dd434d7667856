#pragma once

#include <functional>
#include <string>

namespace qm {

/// Hears the URL of a file that is missing or broken.
using fail_callback = std::function<void(const std::string& url)>;

/// What a load does on failure unless its requester knows better: the loading circle lets go, the message box names
/// the file, and a damaged cache is marked to be unpacked again at the next start.
void report_load_failure(const std::string& url);
/// The same without a word to the player, for a file that the game can do without.
void note_load_failure(const std::string& url);

}  // namespace qm
