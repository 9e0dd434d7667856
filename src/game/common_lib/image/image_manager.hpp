#pragma once

#include "engine/render/texture.hpp"
#include "engine/runtime/event.hpp"
#include "engine/runtime/singleton.hpp"
#include "game/common_lib/image/embed_image_name.hpp"

namespace qm {

/// Holds the atlas that the whole interface shares, and makes the embedded pictures.
class image_manager : public event_dispatcher, public singleton<image_manager> {
 public:
  static constexpr event<> EVENT_COMPLETE_LOAD{"event_complete_load"};
  static constexpr char TEXTURE_ATLAS_INGAME[] = "ingame";

  /// Null until it has loaded; asking for the shared atlas starts its load, once the cache holds it.
  std::shared_ptr<texture_atlas> get_atlas(std::string_view name);
  texture get_texture_from_atlas(std::string_view atlas_name, std::string_view texture_name);
  /// An embedded picture; empty for an unknown name.
  texture get_texture(const std::string& name, bool reuse = true);

  /// True when the shared atlas is there; otherwise `EVENT_COMPLETE_LOAD` follows.
  bool init_outgame() { return get_atlas(TEXTURE_ATLAS_INGAME) != nullptr; }
  /// The field needs nothing beyond the shared atlas.
  bool init_game() const { return true; }

  asset_registry& assets() { return assets_; }

 private:
  friend singleton;
  image_manager() = default;

  void load_ingame_atlas();

  asset_registry assets_;
  connection loading_;
};

/// A picture of the shared atlas, by one of the names in `embed_image_ingame_name`.
inline texture ingame_texture(std::string_view name) {
  return image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, name);
}

/// The same for a screen that can do without it, as the login screen must: nothing, and no miss, until the atlas is in.
inline texture ingame_texture_once_loaded(std::string_view name) {
  const auto atlas = image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME);
  return atlas ? atlas->get_texture(name) : texture();
}

}  // namespace qm
