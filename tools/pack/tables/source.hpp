#pragma once

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "pack/tables/tables.hpp"

namespace qm::pack::tables {

using json = nlohmann::ordered_json;

class source_tree;

/// One value of a source file, which knows where it stands. A reading that finds something else than it asks for
/// reports that and gives a harmless value, so builders need no error handling and one run lists every problem.
class source {
 public:
  source(source_tree& tree, std::string file, std::string path, const json* value);

  /// False for a value whose absence has been reported already; such a value stays silent.
  bool exists() const { return value_ != nullptr; }
  bool is_object() const { return exists() && value_->is_object(); }
  bool has(const std::string& key) const { return is_object() && value_->contains(key); }
  const std::string& path() const { return path_; }

  source operator[](const std::string& key) const;
  std::vector<std::string> keys() const;
  std::vector<source> list() const;
  /// Exactly `size` elements, whatever the file holds.
  std::vector<source> list_of(std::size_t size) const;

  std::string text() const;
  double number() const;
  double positive() const;
  double at_least(double min) const;
  int integer(int min, int max) const;
  /// The position of this text among `names`.
  int one_of(std::initializer_list<std::string_view> names) const;

  void report(const std::string& what) const;

 private:
  bool expect(bool (json::*is_type)() const noexcept, const std::string& type_name) const;

  source_tree* tree_;
  std::string file_;
  std::string path_;
  const json* value_;
};

/// The content directory: opens its files, keeps them alive and gathers what is wrong with them.
class source_tree {
 public:
  explicit source_tree(std::filesystem::path root) : root_(std::move(root)) {}

  source open(const std::string& file);
  bool contains(const std::string& file) const;

  /// A problem met twice, as in a rig that several monsters extend, is listed once.
  void report(table_problem problem);
  const std::vector<table_problem>& problems() const { return problems_; }

 private:
  std::filesystem::path root_;
  std::deque<json> documents_;
  std::vector<table_problem> problems_;
};

}  // namespace qm::pack::tables
