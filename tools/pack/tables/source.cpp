/*
 * Walks parsed JSON as small values that carry their file and path, so a fault can be reported
 * where it stands while reading goes on. The first fault on a way down yields an absent source
 * with a null value; further steps from it give harmless defaults without more reports. The tree
 * owns the documents and gathers the problems, so it must outlive the sources taken from it.
 */
#include "pack/tables/source.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "pack/support/document.hpp"

namespace qm::pack::tables {

source::source(source_tree& tree, std::string file, std::string path, const json* value)
    : tree_(&tree), file_(std::move(file)), path_(std::move(path)), value_(value) {}

source source::operator[](const std::string& key) const {
  const std::string path = path_.empty() ? key : path_ + "." + key;
  // The child points into the document instead of copying it.
  if (has(key)) return {*tree_, file_, path, &value_->at(key)};
  // Goes to the tree directly, since the absent child would keep silent. Something other than an
  // object gets the report from expect instead, and an absent parent gets neither.
  if (expect(&json::is_object, "an object")) tree_->report({file_, path + ": is missing"});
  return {*tree_, file_, path, nullptr};
}

std::vector<std::string> source::keys() const {
  std::vector<std::string> keys;
  if (!expect(&json::is_object, "an object")) return keys;
  for (const auto& member : value_->items()) keys.push_back(member.key());
  return keys;
}

std::vector<source> source::list() const {
  std::vector<source> elements;
  if (!expect(&json::is_array, "a list")) return elements;
  // Callers get an empty list here too, so they must not assume a first element.
  if (value_->empty()) report("must not be empty");
  for (const json& element : *value_) {
    elements.emplace_back(*tree_, file_, fmt::format("{}[{}]", path_, elements.size()), &element);
  }
  return elements;
}

std::vector<source> source::list_of(std::size_t size) const {
  std::vector<source> elements = list();
  if (!elements.empty() && elements.size() != size) report(fmt::format("must have {} entries", size));
  // Pads a short list with absent sources and cuts a long one. The padding is silent, as the wrong
  // size or type has been reported above.
  elements.resize(size, source(*tree_, file_, path_, nullptr));
  return elements;
}

std::string source::text() const { return expect(&json::is_string, "a text") ? value_->get<std::string>() : ""; }

// The fallback is 1 rather than 0, so that it also passes for a positive number.
double source::number() const { return expect(&json::is_number, "a number") ? value_->get<double>() : 1; }

double source::positive() const {
  if (const double value = number(); value > 0) return value;
  report("must be above 0");
  return 1;
}

double source::at_least(double min) const {
  const double value = number();
  if (value < min) report(fmt::format("must be at least {}", min));
  return std::max(value, min);
}

int source::integer(int min, int max) const {
  const double value = number();
  if (value < min || value > max || value != std::floor(value)) {
    report(fmt::format("must be a whole number from {} to {}", min, max));
  }
  // Clamps before the cast, as a double beyond the range of int must not be converted. With limits
  // 1 and 200, 2.5 is reported and gives 2, and 5000 is reported and gives 200.
  return static_cast<int>(std::clamp<double>(value, min, max));
}

int source::one_of(std::initializer_list<std::string_view> names) const {
  const auto found = std::find(names.begin(), names.end(), text());
  if (found != names.end()) return static_cast<int>(found - names.begin());
  report(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return 0;
}

void source::report(const std::string& what) const {
  if (exists()) tree_->report({file_, path_.empty() ? what : path_ + ": " + what});
}

// Reports a wrong type; for an absent value it just returns false, because report ignores those.
bool source::expect(bool (json::*is_type)() const noexcept, const std::string& type_name) const {
  if (exists() && (value_->*is_type)()) return true;
  report("must be " + type_name);
  return false;
}

source source_tree::open(const std::string& file) {
  const json* document = nullptr;
  if (!contains(file)) {
    report({file, "is missing"});
  } else {
    try {
      // A deque keeps its elements in place when it grows at the end, so sources from earlier
      // files stay valid. If parsing throws, `document` stays null and the file reads as absent.
      document = &documents_.emplace_back(json::parse(std::ifstream(root_ / file)));
    } catch (const json::exception& error) {
      // In the words of the other readers of the file, so that a rig's fault is listed once.
      report({file, plain_words(error)});
    }
  }
  return {*this, file, "", document};
}

bool source_tree::contains(const std::string& file) const {
  // The overload with an error code answers false where the other would throw.
  std::error_code unreadable;
  return std::filesystem::is_regular_file(root_ / file, unreadable);
}

void source_tree::report(table_problem problem) {
  const auto same = [&](const table_problem& known) {
    return known.file == problem.file && known.what == problem.what;
  };
  if (std::none_of(problems_.begin(), problems_.end(), same)) problems_.push_back(std::move(problem));
}

}  // namespace qm::pack::tables
