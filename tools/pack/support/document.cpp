/*
 * Checks JSON documents and stops at the first fault by throwing. A reader calls read_json for the
 * root object, then require, allow_only and for_each_member on its parts, and each level of
 * for_each_member puts its own place in front of the message on the way out.
 */
#include "pack/support/document.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qm::pack {

std::string plain_words(const std::exception& error) {
  const std::string message = error.what();
  // The prefix ends at the first space: "[json.exception.type_error.302] type must be string"
  // becomes "type must be string".
  return message.starts_with("[json.") ? message.substr(message.find(' ') + 1) : message;
}

json read_json(const fs::path& file) {
  try {
    json document = json::parse(read_file(file));
    if (!document.is_object()) throw file_error(file, "must hold an object");
    return document;
  } catch (const json::exception& error) {
    throw file_error(file, plain_words(error));
  }
}

void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

void allow_only(const json& object, std::initializer_list<std::string_view> keys) {
  require(object.is_object(), "must be an object");
  for (const auto& member : object.items()) {
    if (std::ranges::count(keys, member.key()) == 0) throw std::runtime_error("unknown key \"" + member.key() + "\"");
  }
}

void for_each_member(const json& parent, const std::string& key,
                     const std::function<void(const std::string& name, const json& member)>& visit) {
  if (!parent.contains(key)) return;
  for (const auto& member : parent[key].items()) {
    try {
      visit(member.key(), member.value());
    } catch (const std::exception& error) {
      // Nested visits chain their places, as in "parts.arm: joints.0: must be an object". For a
      // list, the name is the element's position.
      throw std::runtime_error(fmt::format("{}.{}: {}", key, member.key(), plain_words(error)));
    }
  }
}

}  // namespace qm::pack
