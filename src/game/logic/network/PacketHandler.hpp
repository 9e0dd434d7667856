#pragma once

#include <cstdint>
#include <map>

#include "engine/runtime/signal.hpp"
#include "game/logic/network/Packet.hpp"

namespace qm::logic::network {

struct PacketHandlerEvent {
  packet_chunks chunks;
};

struct DebugPacketHandlerEvent {
  packet_chunks chunks;
  /// The wall clock at receipt, in milliseconds.
  double time = 0;
};

/// Cuts the incoming bytes into frames, however they arrive, and routes each by its packet name.
class PacketHandler {
 public:
  /// Hears of every frame first, in debug builds only.
  signal<const DebugPacketHandlerEvent&> DEBUG_PACKET;

  connection on(const std::string& packet_name, std::function<void(const PacketHandlerEvent&)> handler) {
    return handlers_[packet_name].connect(std::move(handler));
  }

  /// A frame whose chunks do not fit its size is skipped.
  void Handle(bytes_view data);
  /// Forgets all that has not been delivered, which also ends a `Handle` that is under way.
  void reset();
  void route(const packet_chunks& chunks);

 private:
  std::optional<bytes> take(std::size_t count);
  void deliver(const packet_chunks& chunks);

  bytes unread_;
  /// Of the frame whose body is awaited, its own field included; 0 while the next size is.
  std::int32_t size_ = 0;
  std::map<std::string, signal<const PacketHandlerEvent&>> handlers_;
};

}  // namespace qm::logic::network
