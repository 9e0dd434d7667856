#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/runtime/singleton.hpp"

namespace qm {

class loading_circle;
class loading_curtain;

/// Keeps the player from tapping into what is half built.
class loading_manager : public singleton<loading_manager> {
 public:
  /// Blocks every touch. The login screen has a gauge of its own, so there it takes `force`.
  void show_circle(bool force = false);
  /// Lets go after a short fade, however many shows came before.
  void hide_circle();

  /// Covers the screen with a colour, and calls back once it does.
  void show_curtain(bool animate, std::function<void()> callback, double duration, std::uint32_t color = 0xFFFFFF);
  /// False unless the curtain is fully shown.
  bool hide_curtain(bool animate);

 private:
  friend singleton;
  loading_manager() = default;

  std::shared_ptr<loading_circle> loading_circle_;
  std::shared_ptr<loading_curtain> loading_curtain_;
};

}  // namespace qm
