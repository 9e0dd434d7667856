/*
 * Turns the host's touches into calls on display objects, and runs the frame signal and the
 * drawing of two roots. A finger remembers the chain of objects it began on, so later touches go
 * there wherever the finger moves. Listeners run only after the finger list is up to date. Removed
 * objects wait in `retired_` until the frame's listeners are done.
 */
#include "engine/display/display_tree.hpp"

#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

/// The touches of one input event that one object hears of.
struct delivery {
  ptr<display_object> listener;
  std::size_t depth;
  std::vector<touch> touches;
};

void address(std::vector<delivery>& deliveries, const ptr<display_object>& listener, std::size_t depth,
             const touch& input) {
  const auto found =
      std::find_if(deliveries.begin(), deliveries.end(), [&](auto& to) { return to.listener == listener; });
  if (found == deliveries.end()) {
    deliveries.push_back({listener, depth, {input}});
  } else {
    found->touches.push_back(input);
  }
}

}  // namespace

display_tree::display_tree() : root_(std::make_shared<sprite>()), overlay_root_(std::make_shared<sprite>()) {
  root_->is_root_ = overlay_root_->is_root_ = true;
  frame_step_ = runtime::current().add_frame_step(
      [this] {
        advance_frame();
        release_retired();
      },
      [this] { return is_started_; });
}

display_tree::~display_tree() = default;

void display_tree::stop() {
  std::vector<touch> lifted;
  // Copied first, because `send_touches` erases from `fingers_`.
  for (const finger& down : fingers_) lifted.push_back({down.id, touch_phase::ended, down.position, true});
  send_touches(lifted);
  is_started_ = false;
}

display_object* display_tree::hit_test(point position) {
  const auto hit_in = [&](sprite& top) { return top.hit_test(top.global_to_local(position)); };
  if (display_object* hit = hit_in(*overlay_root_)) return hit;
  return is_started_ ? hit_in(*root_) : nullptr;
}

void display_tree::send_touches(std::span<const touch> touches) {
  std::vector<delivery> deliveries;
  const auto route = [&](const finger& down, const touch& input) {
    // The object hit gets the chain's length and its root gets 1. An expired link still counts, so
    // the others keep their depths.
    std::size_t depth = down.chain.size();
    for (const auto& link : down.chain) {
      if (const auto listener = link.lock()) address(deliveries, listener, depth, input);
      --depth;
    }
  };

  for (const touch& input : touches) {
    const auto down = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& each) { return each.id == input.id; });
    if (down != fingers_.end()) {
      down->position = input.position;
      // A finger that begins again had its end lost by the host.
      route(*down,
            input.phase == touch_phase::began ? touch{input.id, touch_phase::ended, input.position, true} : input);
      // Moves of an unknown finger reach nobody; an end is routed before the finger is forgotten.
      if (input.phase != touch_phase::moved) fingers_.erase(down);
    }
    if (input.phase == touch_phase::began) {
      finger& added = fingers_.emplace_back(finger{input.id, input.position, {}});
      for (display_object* link = hit_test(input.position); link; link = link->parent()) {
        added.chain.push_back(link->weak_from_this());
      }
      route(added, input);
    }
  }

  // Deepest first, so a child hears before its parents; equals keep the order they were addressed
  // in. The deliveries own their listeners, so one that is removed by an earlier listener stays
  // alive.
  std::stable_sort(deliveries.begin(), deliveries.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
  for (const delivery& each : deliveries) each.listener->touched_.emit(each.touches);
}

void display_tree::advance_frame() {
  if (is_started_) frame_.emit();
}

void display_tree::render(draw_list& list, const draw_state& state) {
  root_->render(list, state);
  overlay_root_->render(list, state);
}

void display_tree::release_retired() {
  // One at a time, since a destructor may retire more.
  while (!retired_.empty()) {
    // Moved out and popped before it dies at the end of the pass, so a destructor that retires
    // more finds the vector whole.
    const ptr<display_object> released = std::move(retired_.back());
    retired_.pop_back();
  }
}

}  // namespace qm
