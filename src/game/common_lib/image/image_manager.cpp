/*
 * Serves pictures from two sources: the shared atlas, loaded on demand, and the white picture,
 * made in code. Asking for the missing atlas starts its load and shows the loading circle; when
 * the load completes, `EVENT_COMPLETE_LOAD` tells listeners to ask again.
 */
#include "game/common_lib/image/image_manager.hpp"

#include <fmt/core.h>

#include "engine/runtime/census.hpp"
#include "game/common_lib/file_loader/texture_atlas_loader.hpp"
#include "game/loading/loading_manager.hpp"
#include "game/update/data_update.hpp"

namespace qm {

std::shared_ptr<texture_atlas> image_manager::get_atlas(std::string_view name) {
  auto atlas = assets_.get_atlas(name);
  // An active `loading_` keeps repeated requests from starting a second load.
  const bool may_load = name == TEXTURE_ATLAS_INGAME && !loading_.active() && data_update::is_cache_current();
  if (!atlas && may_load) load_ingame_atlas();
  // Read before the load began, so the call that starts it returns null even if it finishes at
  // once.
  return atlas;
}

texture image_manager::get_texture_from_atlas(std::string_view atlas_name, std::string_view texture_name) {
  const auto atlas = get_atlas(atlas_name);
  if (atlas) return atlas->get_texture(texture_name);
  note_miss(miss_kind::texture, fmt::format("{} (not loaded):{}", atlas_name, texture_name));
  return {};
}

texture image_manager::get_texture(const std::string& name, bool reuse) {
  if (reuse && assets_.get_texture(name)) return assets_.get_texture(name);
  if (name != embed_image_name::bg_white) {
    note_miss(miss_kind::texture, name);
    return {};
  }
  const texture made = texture::white();
  if (reuse) assets_.add_texture(name, made);
  return made;
}

void image_manager::load_ingame_atlas() {
  loading_manager::getInstance().show_circle();
  const auto on_loaded = [this](std::shared_ptr<texture_atlas> atlas) {
    // Stored before the event goes out, so that listeners already find it.
    assets_.add_atlas(TEXTURE_ATLAS_INGAME, std::move(atlas));
    loading_manager::getInstance().hide_circle();
    dispatch(EVENT_COMPLETE_LOAD);
  };
  loading_ = texture_atlas_loader::getInstance().load(atlas_paths::cached("atlas", "ingame4"), on_loaded);
}

}  // namespace qm
