/*
 * Reads emitter settings from XML and runs the particles they describe. `start` hooks `advance` to
 * the display's frames: a step ages and moves the living, removes the dead, then emits what is
 * due. `draw` works out size, rotation and colour from a particle's age and changes no particle.
 * The run ends by itself once the emission time is used up and the last particle has died.
 */
#include "engine/motion/particles.hpp"

#include "engine/display/display_tree.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/runtime/numbers.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/runtime/xml.hpp"

namespace qm {
namespace {

constexpr double MOST_PARTICLES = 2000;
// A floor for life spans, which are divisors in `advance` and `draw`; a wide variance could
// otherwise draw zero or less.
constexpr double SHORTEST_LIFE = 0.01;

double mix(double from, double to, double t) { return from + (to - from) * t; }

}  // namespace

double particle_config::spread::draw() const { return random_between(base - variance, base + variance); }

std::optional<particle_config> particle_config::parse(std::string xml) {
  const xml_document document(std::move(xml));
  const xml_element root = document.root("particleEmitterConfig");
  if (!root) return std::nullopt;

  const auto value = [&](const std::string& name) { return root.child(name.c_str()).number("value"); };
  const auto spread_of = [&](const std::string& name) { return spread{value(name), value(name + "Variance")}; };
  const auto point_of = [&](const char* name) {
    return point{root.child(name).number("x"), root.child(name).number("y")};
  };
  const auto color_of = [&](const char* name) {
    const auto channel = [&](const char* which) { return std::clamp(root.child(name).number(which, 1), 0.0, 1.0); };
    return std::array{channel("red"), channel("green"), channel("blue"), channel("alpha")};
  };
  // The clamp comes before the cast, so the count lies from 0 to 2000 and the constructor can
  // reserve it as it is.
  return particle_config{.max_particles = static_cast<int>(std::clamp(value("maxParticles"), 0.0, MOST_PARTICLES)),
                         .source_variance = point_of("sourcePositionVariance"),
                         .gravity = point_of("gravity"),
                         .life_span = spread_of("particleLifeSpan"),
                         .speed = spread_of("speed"),
                         .angle = spread_of("angle"),
                         .start_size = spread_of("startParticleSize"),
                         .finish_size = spread_of("finishParticleSize"),
                         .start_rotation = spread_of("rotationStart"),
                         .finish_rotation = spread_of("rotationEnd"),
                         .start_color = color_of("startColor"),
                         .finish_color = color_of("finishColor")};
}

particle_system::particle_system(const particle_config& config, texture picture)
    : config_(config), picture_(std::move(picture)) {
  particles_.reserve(config_.max_particles);
}

void particle_system::start(double seconds) {
  // Infinity stays infinite however much `advance` subtracts, so an endless run needs no flag of
  // its own.
  emission_left_ = seconds < 0 ? HUGE_VAL : seconds;
  on_frame_ = display_tree::getInstance().on_frame([this] { advance(1 / FRAME_RATE); });
}

void particle_system::stop(bool clear_particles) {
  // With no emission left, `advance` keeps running until the living particles have died, and then
  // reports completion. Clearing cancels the frames instead, so completion is not reported.
  emission_left_ = 0;
  if (!clear_particles) return;
  particles_.clear();
  on_frame_.cancel();
}

void particle_system::emit() {
  const double angle = radians(config_.angle.draw()), speed = config_.speed.draw();
  const point reach = config_.source_variance;
  particles_.push_back({.position = {random_between(-reach.x, reach.x), random_between(-reach.y, reach.y)},
                        .velocity = {speed * std::cos(angle), speed * std::sin(angle)},
                        .age = 0,
                        .life_span = std::max(SHORTEST_LIFE, config_.life_span.draw()),
                        .start_size = config_.start_size.draw(),
                        .finish_size = config_.finish_size.draw(),
                        .start_rotation = radians(config_.start_rotation.draw()),
                        .finish_rotation = radians(config_.finish_rotation.draw())});
}

void particle_system::advance(double seconds) {
  for (particle& each : particles_) {
    each.age += seconds;
    each.velocity = {each.velocity.x + config_.gravity.x * seconds, each.velocity.y + config_.gravity.y * seconds};
    each.position = {each.position.x + each.velocity.x * seconds, each.position.y + each.velocity.y * seconds};
  }
  // Removal comes before emission, so that the dead free their places and `draw` sees ages below
  // the life span.
  std::erase_if(particles_, [](const particle& each) { return each.age >= each.life_span; });

  // At the rate that keeps the emitter full.
  const double emitting = std::min(seconds, emission_left_);
  emission_left_ -= emitting;
  // With 100 particles and a base life of 2 s, a step of 0.05 s owes 2.5: two are emitted now and
  // 0.5 is carried to the next step.
  owed_ += emitting * config_.max_particles / std::max(SHORTEST_LIFE, config_.life_span.base);
  // The debt is paid down even when there is no room, or a burst would follow once places came
  // free.
  for (; owed_ >= 1; --owed_) {
    if (particle_count() < config_.max_particles) emit();
  }

  if (emission_left_ > 0 || !particles_.empty()) return;
  on_frame_.cancel();
  completed_.emit();
}

void particle_system::draw(draw_list& list, const draw_state& state) {
  const point center{picture_.width() / 2, picture_.height() / 2};
  draw_state placed = state;
  for (const particle& each : particles_) {
    const double t = each.age / each.life_span;
    const auto channel = [&](int i) { return mix(config_.start_color[i], config_.finish_color[i], t); };
    // Truncates: red 1, green 0.5 and blue 0 give 255, 127 and 0, packed below as 0xFF7F00. Alpha
    // goes through `placed.alpha` instead.
    const auto byte = [&](int i) { return static_cast<std::uint32_t>(255 * channel(i)); };
    // Sizes are widths: 32 on a picture 64 wide gives 0.5, used on both axes to keep the
    // proportions.
    const double scale = mix(each.start_size, each.finish_size, t) / picture_.width();
    placed.transform = state.transform * matrix::placing(each.position, {scale, scale},
                                                         mix(each.start_rotation, each.finish_rotation, t), center);
    placed.alpha = state.alpha * channel(3);
    list.add(placed, picture_, {}, byte(0) << 16 | byte(1) << 8 | byte(2));
  }
}

}  // namespace qm
