// The same swarm of sprites through our display tree and through SDL's renderer, on the same driver. The two take
// turns frame by frame, so that whatever else the machine is doing weighs on both alike.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/display/display_tree.hpp"
#include "engine/display/image.hpp"
#include "host/headless/headless_host.hpp"
#include "host/posix/c_handle.hpp"
#include "host/posix/temp_folder.hpp"
#include "measure.hpp"

namespace qm::bench {
namespace {

constexpr int SPRITES = 20'000;
constexpr int SIDE = 8;
constexpr int FRAMES = 120;

class swarm {
 public:
  swarm() {
    for (member& each : members_) {
      each = {{random_between(0, limit_.x), random_between(0, limit_.y)},
              {random_between(-3, 3), random_between(-3, 3)}};
    }
  }

  void step() {
    for (auto& [position, speed] : members_) {
      position = {position.x + speed.x, position.y + speed.y};
      if (position.x < 0 || position.x > limit_.x) speed.x = -speed.x;
      if (position.y < 0 || position.y > limit_.y) speed.y = -speed.y;
    }
  }

  point operator[](int index) const { return members_[index].position; }

 private:
  struct member {
    point position;
    point speed;
  };

  point limit_{static_cast<double>(device().screen_width - SIDE), static_cast<double>(device().screen_height - SIDE)};
  std::vector<member> members_{SPRITES};
};

class our_scene {
 public:
  our_scene(headless_host& host, const bitmap& picture) : host_(host) {
    const texture shown = texture::from_bitmap(picture, 1);
    for (auto& each : images_) each = display_tree::getInstance().root().add<image>(shown);
  }

  void make_current() const { SDL_GL_MakeCurrent(window_, context_); }

  void draw(const swarm& positions) {
    for (int i = 0; i < SPRITES; ++i) images_[i]->set_position(positions[i].x, positions[i].y);
    host_.frames();
    host_.draw();
    glFinish();
  }

 private:
  headless_host& host_;
  SDL_Window* window_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
  std::vector<ptr<image>> images_{SPRITES};
};

class sdl_scene {
 public:
  explicit sdl_scene(const bitmap& picture) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_.reset(SDL_CreateWindow("", 0, 0, device().screen_width, device().screen_height, SDL_WINDOW_OPENGL));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::string_view(info.name) != "opengles2") {
      throw std::runtime_error("SDL has no OpenGL ES 2 renderer here");
    }
    context_ = SDL_GL_GetCurrentContext();

    texture_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
    SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), 4 * SIDE);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  }

  void make_current() const { SDL_GL_MakeCurrent(window_.get(), context_); }

  void draw(const swarm& positions) {
    SDL_RenderClear(renderer_.get());
    for (int i = 0; i < SPRITES; ++i) {
      const SDL_FRect place{static_cast<float>(positions[i].x), static_cast<float>(positions[i].y), SIDE, SIDE};
      SDL_RenderCopyF(renderer_.get(), texture_, nullptr, &place);
    }
    SDL_RenderFlush(renderer_.get());
    glFinish();
  }

 private:
  c_handle<SDL_Window, SDL_DestroyWindow> window_;
  c_handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_GLContext context_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

void compare(our_scene& ours, const bitmap& picture) {
  sdl_scene theirs(picture);
  swarm positions;
  const auto frame_ms = [&](auto& scene) {
    scene.make_current();
    return milliseconds_of([&] { scene.draw(positions); });
  };

  std::vector<double> our_ms, their_ms;
  for (int frame = 0; frame < FRAMES; ++frame) {
    positions.step();
    our_ms.push_back(frame_ms(ours));
    their_ms.push_back(frame_ms(theirs));
  }
  report("sprite_frame_ms", quantile(our_ms, 0.5));
  report("sprite_frame_ms_sdl", quantile(their_ms, 0.5));
  report("sprite_ratio_vs_sdl", quantile(our_ms, 0.5) / quantile(their_ms, 0.5));
}

}  // namespace
}  // namespace qm::bench

int main() {
  using namespace qm;
  const temp_folder data;
  headless_options options{.render = true};
  options.data_dir = options.package = data.path();
  headless_host host(options);

  const bitmap half_clear{bench::SIDE, bench::SIDE, std::vector<std::uint8_t>(4 * bench::SIDE * bench::SIDE, 128)};
  bench::our_scene ours(host, half_clear);
  bench::compare(ours, half_clear);
  ours.make_current();
}
