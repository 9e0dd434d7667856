#pragma once

#include "engine/display/image.hpp"

namespace qm::obj {

/// A coin, key or gem that hops out of a kill, lies a moment and flies to its counter. It is used over and over.
class reward_goods : public image {
 public:
  explicit reward_goods(int type);

  int type() const { return type_; }
  bool is_in_flight() const { return visible; }

  /// The counter is asked for only when the flight begins, since the HUD may have moved by then.
  void move_to(point from, std::function<point()> counter, std::function<void()> on_arrival);
  /// Ends the trip wherever it is.
  void hide();
  /// Ends the trip as if it had arrived.
  void land();

 private:
  void hop();
  void fly();

  int type_;
  std::function<point()> counter_;
  std::function<void()> on_arrival_;
  connection waiting_;
};

}  // namespace qm::obj
