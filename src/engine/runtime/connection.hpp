#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

/// Something that will be called back: a listener, a timer, a tween, a pending load. Its source holds it weakly, so it
/// lives exactly as long as its connection, or to the end of a call that is under way.
struct slot {
  bool active = true;
};

/// Keeps a slot alive and cancels it when the last copy goes. Assigning a new connection cancels the old one.
class [[nodiscard]] connection {
 public:
  connection() = default;
  explicit connection(std::shared_ptr<slot> target)
      : slot_(target.get(), [target](slot*) mutable { std::exchange(target, nullptr)->active = false; }) {}

  void cancel() { slot_.reset(); }
  /// False once cancelled, and once a one-shot slot has been called.
  bool active() const { return slot_ && slot_->active; }

 private:
  std::shared_ptr<slot> slot_;
};

using connections = std::vector<connection>;

/// Adds to a set of one-shot connections and forgets those that have run.
inline void keep(connections& kept, connection added) {
  std::erase_if(kept, [](const connection& each) { return !each.active(); });
  kept.push_back(std::move(added));
}

template <class... Args>
struct callback_slot : slot {
  explicit callback_slot(std::function<void(Args...)> callback) : call(std::move(callback)) {}
  std::function<void(Args...)> call;
};

/// The answering end of one request: it calls back at most once, and never after the requester has let go.
template <class... Args>
class reply {
 public:
  connection bind(std::function<void(Args...)> callback) {
    auto bound = std::make_shared<callback_slot<Args...>>(std::move(callback));
    slot_ = bound;
    return connection(bound);
  }

  bool wanted() const {
    const auto bound = slot_.lock();
    return bound && bound->active;
  }

  void operator()(Args... args) const {
    const auto bound = slot_.lock();
    if (bound && std::exchange(bound->active, false)) bound->call(std::forward<Args>(args)...);
  }

 private:
  std::weak_ptr<callback_slot<Args...>> slot_;
};

}  // namespace qm
