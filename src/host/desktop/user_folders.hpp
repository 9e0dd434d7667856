/*
 * Works out the game's data and cache folders and the user's documents folder through GLib,
 * without creating any of them.
 */
#pragma once

#include <glib.h>

#include <filesystem>

/// The user's folders, by the XDG rules.
namespace qm::user_folders {

inline std::filesystem::path data() { return std::filesystem::path(g_get_user_data_dir()) / "questmarch"; }

inline std::filesystem::path cache() { return std::filesystem::path(g_get_user_cache_dir()) / "questmarch"; }

inline std::filesystem::path documents() {
  // Null when the user has no such folder configured.
  const char* named = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  return named ? named : std::filesystem::path(g_get_home_dir()) / "Documents";
}

}  // namespace qm::user_folders
