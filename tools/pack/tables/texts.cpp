/*
 * Loads the languages, repairs each translation from the English texts, and hands texts out to
 * table rows. The constructor flattens each file into a map from dotted path to text and leaves no
 * gap against English, so later lookups need no fallback of their own. add_to fills rows and notes
 * the characters used; finish adds those of the interface and must therefore come after the last
 * add_to.
 */
#include "pack/tables/texts.hpp"

#include <fmt/format.h>

#include <bit>

namespace qm::pack::tables {
namespace {

const std::string INTERFACE = "interface";

/// The game fills this text's "{1}" with "ST", "ND" or "TH", which most languages are better off without.
const std::string ORDINAL_TEXT = INTERFACE + ".TXT_REBIRTH_REQUIRE";

// Nested objects become dotted paths: {"buffs": {"a": {"name": "Haste"}}} is stored as
// "buffs.a.name". An empty text is reported and left out, so it counts as missing afterwards.
void flatten(const source& node, std::map<std::string, std::string>& by_path) {
  for (const std::string& key : node.keys()) {
    const source child = node[key];
    if (child.is_object()) {
      flatten(child, by_path);
    } else if (std::string text = child.text(); !text.empty()) {
      by_path[child.path()] = std::move(text);
    } else {
      child.report("must not be empty");
    }
  }
}

/// With their braces, and as often as they occur: the game fills only the first of each.
std::multiset<std::string> placeholders_in(const std::string& text) {
  std::multiset<std::string> found;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const auto close = text.find('}', open);
    // A brace that is not closed takes the rest of the text as its mark, so it shows up in a
    // comparison or as something that nothing fills.
    found.insert(text.substr(open, close == std::string::npos ? close : close - open + 1));
  }
  return found;
}

bool placeholders_agree(const std::string& path, const std::string& english, const std::string& translation) {
  auto wanted = placeholders_in(english);
  const auto found = placeholders_in(translation);
  // A translation may drop "{1}" from this text, but one that keeps it is held to the English
  // number of marks.
  if (path == ORDINAL_TEXT && !found.contains("{1}")) wanted.erase("{1}");
  return found == wanted;
}

std::string fill(std::string text, const placeholders& allowed) {
  for (const auto& [name, value] : allowed.values) {
    const std::string mark = "{" + name + "}";
    // Replaces the first occurrence only, as the game does. A second one stays in the text, and
    // check_fillable reports it.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

/// The JSON parser has vouched for the UTF-8.
void collect_characters(const std::string& text, std::set<char32_t>& characters) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length of the sequence, 0 for ASCII. For the bytes C3 A9 the
    // length is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) character = character << 6 | (text[at++] & 0x3F);
    if (character != U'\n') characters.insert(character);
  }
}

}  // namespace

texts::texts(source_tree& tree) : tree_(tree) {
  std::set<std::string> own_names;
  for (const source& entry : tree.open("tables/languages.json").list()) {
    // Names of the languages themselves, which complete_from_english sets to the English file's
    // text in every translation, without a report.
    own_names.insert(INTERFACE + "." + entry["name_key"].text());
    languages_.push_back({"lang/" + entry["code"].text() + ".json", entry["table"].text(), entry["suffix"].text()});
  }
  for (language& each : languages_) {
    const source file = tree.open(each.file);
    flatten(file, each.by_path);
    if (&each == &english()) {
      // The English keys decide which interface rows there are and in what order, for all
      // languages.
      interface_keys_ = file[INTERFACE].keys();
    } else if (file.exists()) {
      complete_from_english(each, own_names);
    } else {
      // The file's absence or bad syntax is reported already; completing an empty map would add a
      // complaint for each text.
      each.by_path = english().by_path;
    }
  }
}

void texts::complete_from_english(language& translation, const std::set<std::string>& untranslated) {
  for (const auto& [path, text] : translation.by_path) {
    if (!english().by_path.contains(path)) tree_.report({translation.file, path + ": has no English text"});
  }
  for (const auto& [path, english_text] : english().by_path) {
    // Creates an empty text when the path is missing, which the test for empty below then catches.
    std::string& text = translation.by_path[path];
    if (untranslated.contains(path)) {
      text = english_text;
    } else if (text.empty()) {
      tree_.report({translation.file, path + ": is not translated"});
      text = english_text;
    } else if (!placeholders_agree(path, english_text, text)) {
      tree_.report({translation.file, fmt::format("{}: placeholders differ from \"{}\"", path, english_text)});
      text = english_text;
    }
  }
}

// Checks the English text alone: a translation whose placeholders differ has been replaced by it
// or reported, apart from the ordinal text.
void texts::check_fillable(const std::string& path, const placeholders& allowed) {
  if (languages_.empty()) return;
  const auto text = english().by_path.find(path);
  if (text == english().by_path.end()) return tree_.report({english().file, path + ": is missing"});

  auto left = placeholders_in(fill(text->second, allowed));
  // Removes one mark per number. With filled_by_game = 1, the text "{0} of {1}" leaves "{1}" to be
  // reported, and "{0} and {0}" leaves the second "{0}".
  for (int number = 0; number < allowed.filled_by_game; ++number) left.extract(fmt::format("{{{}}}", number));
  for (const std::string& mark : left) tree_.report({english().file, path + ": nothing fills " + mark});
}

void texts::add_to(json& row, const std::string& prefix, const std::string& path, const placeholders& allowed) {
  check_fillable(path, allowed);
  for (language& each : languages_) {
    const auto found = each.by_path.find(path);
    // A path without English text has been reported above; the row still gets its key, with an
    // empty text where a language lacks the path.
    const std::string text = found == each.by_path.end() ? "" : fill(found->second, allowed);
    collect_characters(text, each.characters);
    row[prefix + "_" + each.suffix] = text;
  }
}

void texts::finish(table_set& result) {
  for (language& each : languages_) {
    json rows = json::array();
    for (const std::string& key : interface_keys_) {
      const std::string& text = each.by_path[INTERFACE + "." + key];
      collect_characters(text, each.characters);
      rows.push_back({{"i", key}, {"s", text}});
    }
    result.languages[each.table] = rows.dump();
    // Copies the set as it stands, so characters from rows added later would be lost.
    result.characters[each.file] = each.characters;
  }
}

}  // namespace qm::pack::tables
