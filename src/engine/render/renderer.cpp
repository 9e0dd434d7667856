/*
 * Draws a scene in two steps. `build` fits the device's screen into the framebuffer, has the scene
 * fill the draw list and remembers the size; `submit` uploads the vertices of all batches at once
 * and draws them in order, changing little more than what differs from the batch before. `submit`
 * and `read_pixels` rely on the size and the list that `build` left. The index buffer is the same
 * for all batches and is filled once, in the constructor.
 */
#include "engine/render/renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "engine/render/label_cache.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture_page.hpp"
#include "engine/runtime/runtime.hpp"

namespace qm {
namespace {

// The values are places in the list of names that `link` passes on, so both must keep the same
// order.
enum attribute : GLuint { POSITION_AND_UV, COLOR };

// A batch of white quads drawn whole leaves the colour out, which saves a software driver a fifth of its work.
constexpr const char* VERTEX_SHADER = R"(
uniform vec2 scale;
attribute vec4 position_and_uv;
varying vec2 uv;
#ifdef TINTED
attribute vec4 color;
varying vec4 tint;
#endif
void main() {
  uv = position_and_uv.zw;
#ifdef TINTED
  tint = color;
#endif
  gl_Position = vec4(position_and_uv.xy * scale + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Texels are premultiplied, so a filter's result is held between 0 and alpha: 0.7 at an alpha of
// 0.5 becomes 0.5. The fourth number of a row is multiplied by alpha and so acts as a constant
// added to the plain colour. The tint comes last, over the filtered colour.
constexpr const char* FRAGMENT_SHADER = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
uniform vec4 rows[3];
varying vec2 uv;
#ifdef TINTED
varying vec4 tint;
#endif
void main() {
  vec4 texel = texture2D(page, uv);
#ifdef FILTERED
  texel.rgb = clamp(vec3(dot(rows[0], texel), dot(rows[1], texel), dot(rows[2], texel)), 0.0, texel.a);
#endif
#ifdef TINTED
  texel *= tint;
#endif
  gl_FragColor = texel;
})";

std::vector<GLushort> quad_indexes() {
  std::vector<GLushort> indexes;
  // Two triangles share the edge from top right to bottom left, so the second quad is 4, 5, 6, 6,
  // 5, 7. The last vertex is 65535, the most that a `GLushort` holds.
  for (std::size_t first = 0; first < draw_list::MAX_BATCH_VERTICES; first += 4) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) indexes.push_back(static_cast<GLushort>(first + corner));
  }
  return indexes;
}

bool driver_says(GLenum topic, const char* word) {
  const auto* answer = reinterpret_cast<const char*>(glGetString(topic));
  // A part of the name is enough, so the vendor's prefix does not matter. Without a current
  // context the answer may be null.
  return answer && std::strstr(answer, word);
}

}  // namespace

renderer::program renderer::link(bool filtered, bool tinted) {
  const std::string defines = std::string(filtered ? "#define FILTERED\n" : "") + (tinted ? "#define TINTED\n" : "");
  constexpr std::array<const char*, 2> ATTRIBUTES{"position_and_uv", "color"};
  static_assert(ATTRIBUTES.size() == COLOR + 1);
  const GLuint id = make_program(defines + VERTEX_SHADER, defines + FRAGMENT_SHADER, ATTRIBUTES);
  // Without FILTERED the shader never reads `rows`, so its location may be -1; `apply` sets it
  // only when there is a filter.
  return {id, glGetUniformLocation(id, "scale"), glGetUniformLocation(id, "rows")};
}

renderer::renderer()
    : programs_{link(false, false), link(false, true), link(true, false), link(true, true)},
      takes_astc_(driver_says(GL_EXTENSIONS, "texture_compression_astc_ldr")) {
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  const std::vector<GLushort> indexes = quad_indexes();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexes.size() * sizeof(GLushort), indexes.data(), GL_STATIC_DRAW);
}

renderer::~renderer() {
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteBuffers(1, &index_buffer_);
  for (const program& each : programs_) glDeleteProgram(each.id);
}

rect renderer::letterbox(int framebuffer_width, int framebuffer_height) {
  const double width = device().screen_width, height = device().screen_height;
  // The smaller ratio lets the whole screen fit. A screen of 320 x 480 in 1000 x 600 gets a zoom
  // of 1.25, is 400 wide and starts at x = 300.
  const double zoom = std::min(framebuffer_width / width, framebuffer_height / height);
  return {std::floor((framebuffer_width - width * zoom) / 2), std::floor((framebuffer_height - height * zoom) / 2),
          width * zoom, height * zoom};
}

point renderer::to_screen(point in_framebuffer, int framebuffer_width, int framebuffer_height) {
  const rect screen = letterbox(framebuffer_width, framebuffer_height);
  const double zoom = screen.width / device().screen_width;
  // A point in the bars is not clamped: with that screen, x = 100 gives -160.
  return {(in_framebuffer.x - screen.x) / zoom, (in_framebuffer.y - screen.y) / zoom};
}

void renderer::draw(int framebuffer_width, int framebuffer_height) {
  build(framebuffer_width, framebuffer_height);
  submit();
}

void renderer::build(int framebuffer_width, int framebuffer_height) {
  width_ = framebuffer_width;
  height_ = framebuffer_height;
  const rect screen = letterbox(width_, height_);
  const double zoom = screen.width / device().screen_width;
  list_.reset(zoom);
  label_cache::getInstance().begin_frame();
  // Without a scene the list stays empty, and `submit` only clears the framebuffer to black.
  if (scene_) scene_->render(list_, {.transform = {zoom, 0, 0, zoom, screen.x, screen.y}, .clip = screen});
}

void renderer::submit() {
  glViewport(0, 0, width_, height_);
  // Clearing obeys the scissor, so the last clip of the frame before would leave the rest
  // uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  // Suits premultiplied colours: the source is added as it is, over what its alpha lets through. A
  // source with an alpha of 0 is purely added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glEnableVertexAttribArray(POSITION_AND_UV);
  glEnableVertexAttribArray(COLOR);
  upload_vertices();
  unflushed_quads_ = 0;

  const draw_list::batch* before = nullptr;
  std::size_t first = 0;
  for (const draw_list::batch& each : list_.batches()) {
    apply(each, std::exchange(before, &each));
    // The indexes of each batch start from 0, so the attributes are pointed at the batch's first
    // vertex instead. After a batch of 8 vertices of 20 bytes, the next one starts at byte 160.
    const auto at = [&](std::size_t offset) { return reinterpret_cast<const void*>(first * sizeof(vertex) + offset); };
    glVertexAttribPointer(POSITION_AND_UV, 4, GL_FLOAT, GL_FALSE, sizeof(vertex), at(0));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex), at(offsetof(vertex, color)));
    draw_quads(each.vertices.size() / 4);
    check_gl_errors("a batch");
    first += each.vertices.size();
  }
}

void renderer::draw_quads(std::size_t count) {
  // Mesa's software driver fills the two triangles of a quad as one rectangle, at a fraction of the cost, but it cuts
  // a longer draw into pieces of 1023 indexes, and so quads in two, which undoes that.
  constexpr std::size_t QUADS_PER_DRAW = 170;
  // That driver's threads start filling only when it is flushed. A large frame flushed in parts is filled while its
  // next part is set up, and each part's memory is freed and used again before the frame ends.
  constexpr std::size_t QUADS_PER_FLUSH = 4096;
  // 170 quads are 1020 indexes, the most whole quads within 1023. 400 quads are drawn as 170, 170
  // and 60.
  for (std::size_t first = 0; first < count; first += QUADS_PER_DRAW) {
    const std::size_t drawn = std::min(QUADS_PER_DRAW, count - first);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawn * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(GLushort)));
    // The count runs on from batch to batch and starts over with each `submit`. Full draws reach
    // the limit at the 25th, with 4250 quads.
    if ((unflushed_quads_ += drawn) >= QUADS_PER_FLUSH) {
      glFlush();
      unflushed_quads_ = 0;
    }
  }
}

void renderer::upload_vertices() {
  // All at once, and always as many as the largest frame had, so that the driver can reuse the buffer's storage in
  // place of reallocating it for every batch.
  std::size_t needed = 0;
  for (const draw_list::batch& each : list_.batches()) needed += each.vertices.size();
  // Never shrinks. After a frame of 1000 vertices, one of 200 still uploads 1000; no batch reaches
  // the old ones at the end.
  staged_.resize(std::max(needed, staged_.size()));
  auto next = staged_.begin();
  for (const draw_list::batch& each : list_.batches())
    next = std::copy(each.vertices.begin(), each.vertices.end(), next);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staged_.size() * sizeof(vertex)), staged_.data(),
               GL_STREAM_DRAW);
}

void renderer::apply(const draw_list::batch& batch, const draw_list::batch* previous) {
  const batch_state& state = batch.state;
  const batch_state* before = previous ? &previous->state : nullptr;
  state.page->bind(state.smoothing == sampling::bilinear);
  // Without a previous batch everything is set, so nothing is assumed of the state that other code
  // left. Uniforms belong to a program, so they are set again with it. Filters are compared by
  // address, not by their numbers.
  if (!before || before->filter != state.filter || previous->tinted != batch.tinted) {
    // Must match the order in which the constructor links them: filtered without a tint is 2.
    const program& chosen = programs_[2 * (state.filter != nullptr) + batch.tinted];
    glUseProgram(chosen.id);
    // Maps pixels from the top left to the range from -1 to 1, with the y axis turned over; the
    // shader adds the shift. At a width of 800, x = 200 becomes 0.5 - 1 = -0.5.
    glUniform2f(chosen.scale, 2.0f / width_, -2.0f / height_);
    if (state.filter) glUniform4fv(chosen.rows, 3, state.filter->rows.data());
  }
  if (!before || before->opaque != state.opaque) (state.opaque ? glDisable : glEnable)(GL_BLEND);
  if (!before || before->clip != state.clip) {
    const auto pixel = [](double at) { return static_cast<GLint>(std::lround(at)); };
    // The edges are rounded, not the size, so clips that meet still meet in pixels: 10.4 to 20.6
    // becomes 10 to 21. The scissor counts from the bottom: in a height of 600, a clip from 100 to
    // 250 starts at 350.
    const GLint left = pixel(state.clip.x), bottom = pixel(state.clip.bottom());
    glScissor(left, height_ - bottom, pixel(state.clip.right()) - left, bottom - pixel(state.clip.y));
  }
}

bitmap renderer::read_pixels() const {
  const std::size_t row_bytes = 4 * static_cast<std::size_t>(width_);
  bitmap shot{width_, height_, std::vector<std::uint8_t>(row_bytes * height_)};
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  const auto row = [&](int y) { return shot.pixels.data() + y * row_bytes; };
  // OpenGL hands over the bottom row first, so the rows are swapped end for end. Of 5 rows the
  // middle one stays where it is.
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
  return shot;
}

}  // namespace qm
