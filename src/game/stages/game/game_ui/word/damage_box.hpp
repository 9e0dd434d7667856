#pragma once

#include "game/logic/lang/lang_enum.hpp"
#include "game/ui/util/gpu/util.hpp"

namespace qm::stages::game::game_ui {

/// One of the two totals beside the shop button: an icon, and a value over its caption.
class damage_box : public sprite {
 public:
  damage_box(std::string_view icon, lang_enum::text_key caption);

  void set_value(double damage);
  void refresh_lang();

 private:
  lang_enum::text_key caption_;
  ptr<text_field> txt_value_;
  ptr<text_field> txt_caption_;
};

}  // namespace qm::stages::game::game_ui
