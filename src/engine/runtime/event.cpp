/*
 * Routes each event to the channel that matches both its name and payload type, so a listener can
 * cast the untyped pointer back.
 */
#include "engine/runtime/event.hpp"

namespace qm {

event_dispatcher::channel* event_dispatcher::find(std::string_view name, const std::type_info& payload_type) {
  for (channel& each : channels_) {
    if (each.name == name && *each.payload == payload_type) return &each;
  }
  return nullptr;
}

connection event_dispatcher::listen(std::string_view name, const std::type_info& payload_type,
                                    std::function<void(const void*)> call) {
  channel* found = find(name, payload_type);
  // The channel keeps only a view of the name, whose text must outlive the dispatcher. Adding to a
  // forward_list leaves the other channels in place.
  if (!found) found = &channels_.emplace_front(channel{name, &payload_type, {}});
  return found->listeners.connect(std::move(call));
}

void event_dispatcher::send(std::string_view name, const std::type_info& payload_type, const void* payload) {
  if (const channel* found = find(name, payload_type)) found->listeners.emit(payload);
}

}  // namespace qm
