/*
 * Carries bytes, texts and promise results across the border to JavaScript, where null and
 * undefined both become an empty optional.
 */
#include "host/web/script.hpp"

#include <emscripten/bind.h>

namespace qm::script {

val to_array(bytes_view data) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(data.data());
  // The view is a window on the program's own memory, which may move or be reused; slice gives the
  // script a copy of its own.
  return val(emscripten::typed_memory_view(data.size(), first)).call<val>("slice");
}

std::optional<bytes> to_bytes(const val& array) {
  return is_nothing(array) ? std::nullopt : std::optional(copy_of<bytes>(array));
}

std::optional<std::string> to_text(const val& text) {
  return is_nothing(text) ? std::nullopt : std::optional(text.as<std::string>());
}

connection await(const val& promise, std::function<void(val)> on_done) {
  reply<val> answer;
  // The callback is bound before the script gets the reply, so no answer can come too early.
  // Dropping the returned connection silences it.
  connection pending = answer.bind(std::move(on_done));
  val::module_property("settle")(promise, answer);
  return pending;
}

EMSCRIPTEN_BINDINGS(replies) { emscripten::class_<reply<val>>("reply").function("give", &reply<val>::operator()); }

}  // namespace qm::script
