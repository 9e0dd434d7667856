/*
 * Collects received bytes and alternates between two waits, for a size field and for the body it
 * announces. Complete bodies are parsed and then routed to the signal of their first text.
 */
#include "game/logic/network/PacketHandler.hpp"

#include <fmt/format.h>

#include "engine/runtime/byte_stream.hpp"
#include "engine/runtime/timers.hpp"
#include "game/conf.hpp"
#include "game/logic/log/log.hpp"

namespace qm::logic::network {

void PacketHandler::Handle(bytes_view data) {
  unread_ += data;
  // For a size of 26 it waits for 8 bytes, then for the other 18.
  while (const auto piece = take(size_ == 0 ? FIELD_WIDTH : size_ - FIELD_WIDTH)) {
    // size_ is cleared before delivery, so a reset() made by a handler is not undone afterwards.
    if (std::exchange(size_, 0) == 0) {
      const auto size = static_cast<std::int32_t>(byte_reader(*piece).u32());
      // A size of 8 or less, negatives included, announces no body, and the next 8 bytes are read
      // as a size.
      if (std::cmp_greater(size, FIELD_WIDTH)) size_ = size;
    } else if (const auto chunks = read_chunks(*piece)) {
      deliver(*chunks);
    }
  }
}

void PacketHandler::reset() {
  unread_.clear();
  size_ = 0;
}

void PacketHandler::route(const packet_chunks& chunks) {
  if (chunks.empty()) return;
  if (const auto found = handlers_.find(chunks.front()); found != handlers_.end()) found->second.emit({chunks});
}

std::optional<bytes> PacketHandler::take(std::size_t count) {
  if (unread_.size() < count) return std::nullopt;
  bytes taken = unread_.substr(0, count);
  unread_.erase(0, count);
  return taken;
}

void PacketHandler::deliver(const packet_chunks& chunks) {
  if (conf::is_debug()) {
    DEBUG_PACKET.emit({chunks, wall_ms()});
    log::print_line(fmt::format("[R] {}", fmt::join(chunks, ", ")));
  }
  route(chunks);
}

}  // namespace qm::logic::network
