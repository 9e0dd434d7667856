#pragma once

#include <string_view>

#include "game/common_lib/image/embed_image_name.hpp"

namespace qm::obj::monster::data::monster_enum {

/// The monster kinds that have a fixed meaning.
enum monster_index : int {
  INDEX_DRAGON = 59,
  INDEX_GOLD_BOX,
  INDEX_DRAGON_SMALL1,
  INDEX_DRAGON_SMALL2,
  INDEX_DRAGON_SMALL3,
  INDEX_DRAGON_SMALL4,
  INDEX_DRAGON_SMALL5,
  INDEX_DRAGON_SMALL6,
  INDEX_DRAGON_SMALL7,
  INDEX_DRAGON_SMALL8,
  INDEX_DRAGON_SMALL9,
};

enum shadow_size : int { SHADOW_L, SHADOW_M, SHADOW_S, SHADOW_XS };

constexpr bool is_dragon_small_type(int index) { return index >= INDEX_DRAGON_SMALL1 && index <= INDEX_DRAGON_SMALL9; }
constexpr bool is_dragon_type(int index) { return index == INDEX_DRAGON || is_dragon_small_type(index); }

/// The shadow's picture in the in-game atlas; empty for a monster without one.
constexpr std::string_view shadow_tex_name(int shadow_index) {
  switch (shadow_index) {
    case SHADOW_L: return embed_image_ingame_name::shadow_l;
    case SHADOW_M: return embed_image_ingame_name::shadow_m;
    case SHADOW_S: return embed_image_ingame_name::shadow_s;
    case SHADOW_XS: return embed_image_ingame_name::shadow_xs;
    default: return "";
  }
}

}  // namespace qm::obj::monster::data::monster_enum
