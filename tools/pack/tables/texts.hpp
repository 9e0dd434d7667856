#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/tables/source.hpp"

namespace qm::pack::tables {

/// What may stand between braces in a text of a table row.
struct placeholders {
  int filled_by_game = 0;                          ///< How many of "{0}", "{1}"... the row's screen fills.
  std::map<std::string, std::string> values = {};  ///< Named ones, filled here.
};

/// The texts of all languages by their path in a language file ("buffs.hourglass.name"), checked against the English.
class texts {
 public:
  explicit texts(source_tree& tree);

  /// Gives `row` the text at `path` in every language, under `prefix`, "_" and the language's suffix.
  void add_to(json& row, const std::string& prefix, const std::string& path, const placeholders& allowed = {});

  /// Makes the language tables. Comes last, since it also hands over the characters that the rows have used.
  void finish(table_set& result);

 private:
  struct language {
    std::string file;
    std::string table;
    std::string suffix;
    std::map<std::string, std::string> by_path = {};
    std::set<char32_t> characters = {};
  };

  void complete_from_english(language& translation, const std::set<std::string>& untranslated);
  void check_fillable(const std::string& path, const placeholders& allowed);
  const language& english() const { return languages_.front(); }

  source_tree& tree_;
  std::vector<language> languages_;
  std::vector<std::string> interface_keys_;
};

}  // namespace qm::pack::tables
