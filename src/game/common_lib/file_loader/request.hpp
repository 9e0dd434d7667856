#pragma once

#include "engine/runtime/connection.hpp"
#include "game/common_lib/file_loader/load_failure.hpp"

namespace qm {

/// How the debug log tells of an error that a requester's callback threw.
struct error_label {
  const char* tag;
  const char* prefix;
  bool is_also_on_screen = false;
};

inline constexpr error_label AFTER_LOAD{"file_loader", "onComplateLoad error : ", true};

/// Runs a requester's callback. What it throws is logged, so that one requester cannot hold up the others.
void call_guarded(const std::function<void()>& callback, const error_label& label = AFTER_LOAD);

/// The answering end of a load: it calls one of two callbacks, once, unless the requester has let go.
template <class... Result>
class request {
 public:
  connection bind(std::function<void(Result...)> on_loaded, fail_callback on_fail) {
    auto bound = std::make_shared<callbacks>();
    bound->on_loaded = std::move(on_loaded);
    bound->on_fail = std::move(on_fail);
    callbacks_ = bound;
    return connection(bound);
  }

  void succeed(Result... result, const error_label& label = AFTER_LOAD) const {
    if (const auto taken = take(); taken && taken->on_loaded) {
      call_guarded([&] { taken->on_loaded(std::forward<Result>(result)...); }, label);
    }
  }

  void fail(const std::string& url) const {
    if (const auto taken = take(); taken && taken->on_fail) call_guarded([&] { taken->on_fail(url); });
  }

  /// Passes on the failure of a load that this one depends on.
  fail_callback failure() const {
    return [*this](const std::string& url) { fail(url); };
  }

  bool wanted() const {
    const auto bound = callbacks_.lock();
    return bound && bound->active;
  }

 private:
  struct callbacks : slot {
    std::function<void(Result...)> on_loaded;
    fail_callback on_fail;
  };

  std::shared_ptr<callbacks> take() const {
    auto bound = callbacks_.lock();
    return bound && std::exchange(bound->active, false) ? bound : nullptr;
  }

  std::weak_ptr<callbacks> callbacks_;
};

}  // namespace qm
