/*
 * Shows a burst of coins built from two files, a particle configuration and a texture, which are
 * requested together and may arrive in either order. The second arrival starts the particle
 * system. The effect leaves the layer when the burst is complete, when either file fails or when
 * the configuration cannot be parsed.
 */
#include "game/stages/game/effect/particle_effect.hpp"

#include "engine/motion/particles.hpp"
#include "game/common_lib/file_loader/file_loader.hpp"
#include "game/logic/enums.hpp"

namespace qm::stages::game {
namespace {

class particle_effect_data : public sprite {
 public:
  particle_effect_data(const std::string& folder, double seconds) : seconds_(seconds) {
    const std::string config_url = enums::cached_image(folder + "/particle.pex");
    const auto on_config = [this, config_url](bytes xml) {
      config_ = particle_config::parse(std::move(xml));
      config_ ? try_start() : give_up(config_url);
    };
    const auto on_picture = [this](const texture& picture) {
      picture_ = picture;
      try_start();
    };
    const auto on_fail = [this](const std::string& url) { give_up(url); };
    file_loader& loader = file_loader::getInstance();
    loading_ = {loader.load_obj(config_url, on_config, on_fail),
                loader.load_texture(enums::cached_image(folder + "/texture.png"), on_picture, on_fail)};
  }

 private:
  void try_start() {
    // Each arrival calls this, and the first one finds the other half still absent.
    if (!config_ || !picture_) return;
    const auto system = add<particle_system>(*config_, picture_);
    // Listening begins before the start, so the end of the burst cannot be missed.
    completion_ = system->on_complete([this] { remove_from_parent(); });
    system->start(seconds_);
  }

  void give_up(const std::string& url) {
    note_load_failure(url);
    remove_from_parent();
  }

  double seconds_;
  std::optional<particle_config> config_;
  texture picture_;
  connections loading_;
  connection completion_;
};

}  // namespace

bool particle_effect::make(effect_enum type, point place) {
  if (type != effect_enum::TYPE_COIN_PARTICLE) return false;
  // The system is started for a quarter of a second, but the effect stays until completion is
  // reported.
  add<particle_effect_data>("particle/coin", 0.25)->set_position(place.x + 10, place.y);
  return true;
}

}  // namespace qm::stages::game
