#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::pack {

/// Something wrong with the sources of the tables.
struct table_problem {
  std::string file;  ///< Relative to the content directory: "lang/de.json".
  std::string what;
};

/// What `content/tables/` and `content/lang/` become: plain JSON texts by their shipped base names.
struct table_set {
  std::map<std::string, std::string> data;       ///< The ten data tables: "monster5", "stage_data3", ...
  std::map<std::string, std::string> languages;  ///< The language tables: "lang_eng", "lang_kr", ...
  /// Every character that a language shows, in the interface or in a data table, by its file: "lang/de.json".
  std::map<std::string, std::set<char32_t>> characters;
  std::vector<table_problem> problems;
};

/// Merges numbers and texts into the shipped tables and checks them. Also reads the monsters' rigs and looks for the
/// pictures that rows name. Bad content never throws: it is listed in `problems` and the result is the best that can
/// be made of it, with English in place of a missing translation.
table_set build_tables(const std::filesystem::path& content_dir);

}  // namespace qm::pack
