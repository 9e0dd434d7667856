#pragma once

namespace qm {

/// The rows of the settings menu.
enum class menu_enum {
  TYPE_BGM,
  TYPE_FX,
  TYPE_LANGUAGE,
  TYPE_FREE_GOLD,
  TYPE_PLAY_LOG,
  TYPE_RANKING,
  TYPE_ANOTHER_GAMES,
  TYPE_SAVE,
  TYPE_LOAD,
  TYPE_FLY_SWATTER_RESTORE,
  TYPE_FREE_GOLD2,
};

}  // namespace qm
