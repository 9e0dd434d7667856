#pragma once

#include <string>

#include "engine/runtime/connection.hpp"

/// The cloud copies of the save slots, which the page of a web portal keeps.
namespace qm::parse_obj {

bool has_cloud();

/// Calls the page's "parse_save" with the slot's name and its record.
bool save(const std::string& slot_name, const std::string& text);
/// Calls the page's "parse_load" with the slot's name; the page answers by calling "parse_loaded" with the name and
/// the record. The text is empty when there is no copy, or no page to ask.
connection load(const std::string& slot_name, std::function<void(const std::string&)> on_answer);

}  // namespace qm::parse_obj
