#pragma once

#include <array>

#include "engine/display/display_object.hpp"
#include "engine/render/texture.hpp"

namespace qm {

/// An emitter as a ".pex" file describes it. Angles are in degrees, clockwise from the right.
struct particle_config {
  /// A value that each particle draws from `base` plus or minus `variance`.
  struct spread {
    double base = 0;
    double variance = 0;
    double draw() const;
  };

  /// Nothing when the text is no such document.
  static std::optional<particle_config> parse(std::string xml);

  int max_particles = 0;
  point source_variance;
  point gravity;
  spread life_span, speed, angle;
  spread start_size, finish_size;
  spread start_rotation, finish_rotation;
  /// Red, green, blue and alpha, from 0 to 1.
  std::array<double, 4> start_color{1, 1, 1, 1}, finish_color{1, 1, 1, 1};
};

/// Emits from its own origin and runs on the display's frames.
class particle_system : public display_object {
 public:
  particle_system(const particle_config& config, texture picture);

  /// Emits for that long; until `stop` when it is negative.
  void start(double seconds = -1);
  void stop(bool clear_particles);
  int particle_count() const { return static_cast<int>(particles_.size()); }
  /// The emission is over and the last particle is gone.
  connection on_complete(std::function<void()> listener) { return completed_.connect(std::move(listener)); }

  rect local_bounds() const override { return {}; }

 protected:
  void draw(draw_list& list, const draw_state& state) override;

 private:
  struct particle {
    point position, velocity;
    double age, life_span;
    double start_size, finish_size;
    double start_rotation, finish_rotation;
  };

  void advance(double seconds);
  void emit();

  particle_config config_;
  texture picture_;
  std::vector<particle> particles_;
  double emission_left_ = 0;
  double owed_ = 0;
  signal<> completed_;
  connection on_frame_;
};

}  // namespace qm
