#pragma once

#include <forward_list>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/runtime/signal.hpp"

namespace qm {

struct no_payload {};

/// The name of an event and the type of what it carries: `inline constexpr event<int> EVENT_SCORE{"event_score"};`
template <class Payload = no_payload>
struct event {
  std::string_view name;
};

/// Sends named events to its listeners, synchronously and in the order they subscribed.
class event_dispatcher {
 public:
  /// The listener takes the payload or nothing.
  template <class Payload, class Listener>
  connection on(event<Payload> id, Listener listener) {
    return listen(id.name, typeid(Payload), [listener = std::move(listener)](const void* payload) mutable {
      if constexpr (std::is_invocable_v<Listener&, const Payload&>) {
        listener(*static_cast<const Payload*>(payload));
      } else {
        listener();
      }
    });
  }

  template <class Payload>
  void dispatch(event<Payload> id, const std::type_identity_t<Payload>& payload = {}) {
    send(id.name, typeid(Payload), &payload);
  }

 private:
  struct channel {
    std::string_view name;
    const std::type_info* payload;
    signal<const void*> listeners;
  };

  channel* find(std::string_view name, const std::type_info& payload_type);
  connection listen(std::string_view name, const std::type_info& payload_type, std::function<void(const void*)> call);
  void send(std::string_view name, const std::type_info& payload_type, const void* payload);

  std::forward_list<channel> channels_;
};

}  // namespace qm
