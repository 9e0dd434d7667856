/*
 * Builds outgoing frames and reads the bodies of incoming ones. The two layouts differ: an
 * outgoing body starts with a fixed number, an incoming one with its count of texts.
 */
#include "game/logic/network/Packet.hpp"

#include "engine/runtime/byte_stream.hpp"

namespace qm::logic::network {
namespace {

/// The server expects this where its own frames have the count.
constexpr std::size_t SECOND_FIELD = 2;

bytes field(std::size_t value) {
  bytes written;
  append_u32(written, static_cast<std::uint32_t>(value));
  append_u32(written, 0);
  return written;
}

// Takes the whole eight bytes but reads the first four; the rest is skipped unchecked.
std::uint32_t read_field(byte_reader& reader) { return byte_reader(reader.take(FIELD_WIDTH)).u32(); }

}  // namespace

Packet::Packet(std::string_view packet_name, const packet_chunks& arguments) {
  add(packet_name);
  addMulti(arguments);
}

void Packet::add(std::string_view text) { chunks_.emplace_back(text); }

void Packet::addMulti(const packet_chunks& texts) { chunks_.insert(chunks_.end(), texts.begin(), texts.end()); }

bytes Packet::getData() const {
  bytes body = field(SECOND_FIELD);
  for (const std::string& text : chunks_) body += field(text.size() + 1) + text + '\0';
  // The size counts its own field: a lone "a" gives a body of 8 + 8 + 2 = 18 bytes and a size of
  // 26.
  return field(FIELD_WIDTH + body.size()) + body;
}

std::optional<packet_chunks> read_chunks(bytes_view body) {
  byte_reader reader(body);
  packet_chunks chunks;
  // Stopping at the first failure keeps a huge false count from running on.
  for (std::uint32_t left = read_field(reader); left > 0 && !reader.failed(); --left) {
    bytes_view text = reader.take(read_field(reader));
    if (text.ends_with('\0')) text.remove_suffix(1);
    chunks.emplace_back(text);
  }
  if (reader.failed()) return std::nullopt;
  return chunks;
}

}  // namespace qm::logic::network
