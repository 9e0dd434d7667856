#pragma once

#include <emscripten/val.h>

#include <optional>

#include "engine/runtime/bytes.hpp"
#include "engine/runtime/connection.hpp"

/// Values and promises on their way between the program and the scripts of page/.
namespace qm::script {

using emscripten::val;

inline bool is_nothing(const val& value) { return value.isNull() || value.isUndefined(); }

/// A Uint8Array with a copy of the data.
val to_array(bytes_view data);
/// From a Uint8Array, or null.
std::optional<bytes> to_bytes(const val& array);
/// From a string, or null.
std::optional<std::string> to_text(const val& text);

template <class Bytes>
Bytes copy_of(const val& array) {
  Bytes data(array["length"].as<std::size_t>(), 0);
  val(emscripten::typed_memory_view(data.size(), reinterpret_cast<std::uint8_t*>(data.data())))
      .call<void>("set", array);
  return data;
}

/// Calls back with the promise's value, or with null when it fails.
connection await(const val& promise, std::function<void(val)> on_done);

}  // namespace qm::script
