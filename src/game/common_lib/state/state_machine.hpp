#pragma once

namespace qm {

/// One state of a machine. It is shared by all owners, so it keeps nothing of its own.
template <class Owner>
class state {
 public:
  virtual void enter(Owner&) const {}
  virtual void execute(Owner&, double /*elapsed*/) const {}
  virtual void exit(Owner&) const {}

 protected:
  ~state() = default;
};

/// The one instance of a state.
template <class State>
inline constexpr State state_instance{};

/// A state may change the state from inside `enter` or `execute`; the innermost change wins.
template <class Owner>
class state_machine {
 public:
  using state_type = state<Owner>;

  explicit state_machine(Owner& owner) : owner_(owner) {}

  void update(double elapsed) {
    if (global_state_) global_state_->execute(owner_, elapsed);
    if (current_state_) current_state_->execute(owner_, elapsed);
  }

  /// False when that is the current state already.
  bool change_state(const state_type& next) {
    if (&next == current_state_) return false;
    if (current_state_) {
      prev_state_ = current_state_;
      prev_state_->exit(owner_);
    }
    current_state_ = &next;
    next.enter(owner_);
    return true;
  }

  bool revert_to_prev_state() { return prev_state_ && change_state(*prev_state_); }

  /// Exits the current state and enters none.
  void reset() {
    if (current_state_) current_state_->exit(owner_);
    current_state_ = prev_state_ = nullptr;
  }

  /// Forgets every state without exiting it.
  void clear() { current_state_ = prev_state_ = global_state_ = nullptr; }

  /// Runs before the current state in every update.
  void set_global_state(const state_type* global) { global_state_ = global; }

  bool is_in(const state_type& asked) const { return current_state_ == &asked; }
  const state_type* current_state() const { return current_state_; }
  const state_type* prev_state() const { return prev_state_; }
  const state_type* global_state() const { return global_state_; }

 private:
  Owner& owner_;
  const state_type* current_state_ = nullptr;
  const state_type* prev_state_ = nullptr;
  const state_type* global_state_ = nullptr;
};

}  // namespace qm
