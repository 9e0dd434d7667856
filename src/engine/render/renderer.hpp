#pragma once

#include "engine/ports/pictures.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/scene.hpp"
#include "engine/runtime/singleton.hpp"

namespace qm {

/// Draws the display tree with OpenGL ES 2. A host that draws makes its context current and takes the instance before
/// the game starts, and keeps the context until the runtime is gone; without an instance nothing touches the GPU.
/// Throws `std::runtime_error` when the shaders do not build.
class renderer : public singleton<renderer> {
 public:
  ~renderer();

  /// Where the device's screen lies when it is fitted into a framebuffer of that size, from the top left.
  static rect letterbox(int framebuffer_width, int framebuffer_height);
  /// The point of the device's screen that is shown at a point of such a framebuffer.
  static point to_screen(point in_framebuffer, int framebuffer_width, int framebuffer_height);

  /// What `build` walks: the display tree, which the host makes first so that it outlives the renderer.
  void show(scene& drawn) { scene_ = &drawn; }

  /// `build` and then `submit`.
  void draw(int framebuffer_width, int framebuffer_height);
  /// Walks the scene into the draw list.
  void build(int framebuffer_width, int framebuffer_height);
  /// Hands the draw list to the driver, for the bound framebuffer.
  void submit();

  /// What was last drawn.
  bitmap read_pixels() const;
  int draw_calls() const { return static_cast<int>(list_.batches().size()); }
  bool takes_astc() const { return takes_astc_; }

 private:
  friend singleton;
  renderer();

  struct program {
    unsigned id = 0;
    int scale = -1;
    int rows = -1;
  };

  static program link(bool filtered, bool tinted);
  void apply(const draw_list::batch& batch, const draw_list::batch* previous);
  /// All of the frame's batches, one after the other, into the vertex buffer.
  void upload_vertices();
  /// Of the bound batch.
  void draw_quads(std::size_t count);

  /// Plain and filtered, each without and with a tint.
  std::array<program, 4> programs_;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;
  /// The frame's vertices, batch after batch; as large as it has ever been.
  std::vector<vertex> staged_;
  bool takes_astc_ = false;
  /// Drawn since the driver was last flushed.
  std::size_t unflushed_quads_ = 0;
  int width_ = 0;
  int height_ = 0;
  draw_list list_;
  scene* scene_ = nullptr;
};

}  // namespace qm
