#pragma once

#include "engine/runtime/census.hpp"
#include "engine/runtime/connection.hpp"

namespace qm {

/// Slots in the order they joined. While it is walked, slots may join (they wait for the next walk) and leave, and the
/// list itself may be destroyed.
template <class Slot>
class slot_list {
 public:
  slot_list() = default;
  slot_list(slot_list&&) noexcept = default;
  slot_list& operator=(slot_list&&) = delete;
  ~slot_list() {
    if (state_) state_->destroyed = true;
  }

  connection add(std::shared_ptr<Slot> joining) {
    if (!state_) state_ = std::make_shared<state>();
    if (state_->slots.size() == state_->slots.capacity()) state_->sweep();
    state_->slots.push_back(joining);
    return connection(std::move(joining));
  }

  template <class Visit>
  void for_each(Visit&& visit) const {
    if (!state_) return;
    const walk walking(state_);
    const state& list = *walking.list;
    for (std::size_t i = 0, count = list.slots.size(); i < count && !list.destroyed; ++i) {
      if (const auto each = list.slots[i].lock(); each && each->active) visit(*each);
    }
  }

  bool empty() const {
    bool none = true;
    for_each([&](Slot&) { none = false; });
    return none;
  }

 private:
  struct state {
    std::vector<std::weak_ptr<Slot>> slots;
    int walks = 0;
    bool destroyed = false;

    void sweep() {
      if (walks == 0) std::erase_if(slots, [](const auto& each) { return each.expired(); });
    }
  };

  struct walk {
    explicit walk(std::shared_ptr<state> walked) : list(std::move(walked)) { ++list->walks; }
    ~walk() {
      --list->walks;
      list->sweep();
    }
    std::shared_ptr<state> list;
  };

  std::shared_ptr<state> state_;
};

/// One kind of notification with any number of listeners, called in the order they connected.
template <class... Args>
class signal {
 public:
  connection connect(std::function<void(Args...)> callback) {
    return listeners_.add(std::make_shared<listener>(std::move(callback)));
  }

  void emit(Args... args) const {
    listeners_.for_each([&](listener& each) { each.call(args...); });
  }

  bool empty() const { return listeners_.empty(); }

 private:
  struct listener : callback_slot<Args...>, counted<listener_kind> {
    using callback_slot<Args...>::callback_slot;
  };

  slot_list<listener> listeners_;
};

}  // namespace qm
