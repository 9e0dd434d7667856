#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/logic/lang/lang_enum.hpp"

namespace qm {

class text_field;

struct language_info {
  /// The embedded table.
  std::string_view table;
  /// Ends the keys of a data row's texts: "n_" and this is its name.
  std::string_view suffix;
  lang_enum::text_key own_name;
};

/// By language id.
extern const std::array<language_info, lang_enum::LANG_COUNT> LANGUAGES;

/// The language that a device starts in.
lang_enum::language language_of_device(std::string_view code);

/// The texts of the current language.
class lang_manager : public event_dispatcher, public singleton<lang_manager> {
 public:
  static constexpr event<> EVENT_LOAD_COMPLETE{"load_complete"};

  /// When the table cannot be read the old texts stay, and no event is sent.
  void set_lang(lang_enum::language id);
  lang_enum::language lang_type() const { return lang_type_; }

  /// Empty, and counted as a miss, when the table has no such row.
  std::string get_text(lang_enum::text_key key) const;
  /// A language's own name.
  std::string str_lang(lang_enum::language id) const;
  /// To the right for Arabic, else to the left.
  void set_halign(text_field& field) const;

 private:
  friend singleton;
  lang_manager() = default;

  lang_enum::language lang_type_ = lang_enum::LANG_ENG;
  std::map<std::string, std::string, std::less<>> data_;
};

/// Puts the values in place of the first "{0}", the first "{1}" and so on.
std::string fill_placeholders(std::string text, std::initializer_list<std::string_view> values);

/// A text of the current language, with its placeholders filled.
inline std::string text_of(lang_enum::text_key key, std::initializer_list<std::string_view> values = {}) {
  return fill_placeholders(lang_manager::getInstance().get_text(key), values);
}

}  // namespace qm
