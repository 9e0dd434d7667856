#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/bytes.hpp"

namespace qm::logic::network {

/// The texts of one frame: the packet's name, then its arguments.
using packet_chunks = std::vector<std::string>;

/// Every size and count on the socket is a little-endian 32-bit number followed by four bytes of zero.
inline constexpr std::size_t FIELD_WIDTH = 8;

/// An outgoing frame: its size, the number 2, and then each text in UTF-8 with its size before it and a zero after it.
class Packet {
 public:
  explicit Packet(std::string_view packet_name, const packet_chunks& arguments = {});

  void add(std::string_view text);
  void addMulti(const packet_chunks& texts);

  bytes getData() const;
  const packet_chunks& chunks() const { return chunks_; }

 private:
  packet_chunks chunks_;
};

/// Reads what follows the size of an incoming frame: a count and that many texts. Nothing when they do not fit.
std::optional<packet_chunks> read_chunks(bytes_view body);

}  // namespace qm::logic::network
