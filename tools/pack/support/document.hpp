#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "pack/support/files.hpp"

namespace qm::pack {

using json = nlohmann::ordered_json;

/// A file that holds one JSON object.
json read_json(const fs::path& file);
/// What an error says, without the number in brackets that the JSON library puts first.
std::string plain_words(const std::exception& error);

/// Throws the complaint unless the condition holds.
void require(bool condition, const std::string& complaint);
/// Throws when the object has any other key, which is most likely a misspelt one.
void allow_only(const json& object, std::initializer_list<std::string_view> keys);

/// Visits what the object or list under `key` holds, if there is one. What a visit throws is given its place.
void for_each_member(const json& parent, const std::string& key,
                     const std::function<void(const std::string& name, const json& member)>& visit);

}  // namespace qm::pack
