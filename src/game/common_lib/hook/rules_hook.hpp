#pragma once

#include <memory>

#include "engine/runtime/event.hpp"

namespace qm {

/// All that the services ask of the rules above them. `game_manager` installs the real one as it starts; this base
/// tells the game's events to no one, holds back the routine saves of a game that is not restored and lets every sound
/// play, so that a service also runs on its own.
class rules_hook {
 public:
  virtual ~rules_hook() = default;

  static rules_hook& get();
  static void install(std::shared_ptr<rules_hook> installed);
  /// Back to the base, for the rules as they go.
  static void uninstall();

  /// Where the services announce what the game listens for, such as the loading level and the tracked events.
  virtual event_dispatcher& bus() { return unheard_; }
  /// Until the game is restored, only forced saves are written.
  virtual bool did_load_saved_data() const { return false; }
  virtual bool allows_music() const { return true; }
  virtual bool allows_effects() const { return true; }

 private:
  event_dispatcher unheard_;
};

}  // namespace qm
