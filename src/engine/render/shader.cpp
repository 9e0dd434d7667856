#include "engine/render/shader.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace qm {
namespace {

/// Unless the shader has compiled, or the program linked, lets go of it and throws with the driver's log.
void expect_built(GLuint id, const std::string& refusal) {
  const bool is_shader = glIsShader(id) == GL_TRUE;
  const auto ask = is_shader ? glGetShaderiv : glGetProgramiv;
  GLint built = GL_FALSE;
  ask(id, is_shader ? GL_COMPILE_STATUS : GL_LINK_STATUS, &built);
  if (built) return;

  GLint length = 0;
  ask(id, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  (is_shader ? glGetShaderInfoLog : glGetProgramInfoLog)(id, static_cast<GLsizei>(log.size()), nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  is_shader ? glDeleteShader(id) : glDeleteProgram(id);
  throw std::runtime_error(refusal + log);
}

GLuint compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  expect_built(shader, std::string("the graphics driver refused the ") +
                           (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: ");
  return shader;
}

}  // namespace

unsigned make_program(const std::string& vertex, const std::string& fragment, std::span<const char* const> attributes) {
  const GLuint vertex_shader = compile(GL_VERTEX_SHADER, vertex);
  GLuint fragment_shader = 0;
  try {
    fragment_shader = compile(GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    glDeleteShader(vertex_shader);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex_shader);
  glAttachShader(program, fragment_shader);
  // The program keeps them for as long as it lives.
  glDeleteShader(vertex_shader);
  glDeleteShader(fragment_shader);
  for (std::size_t place = 0; place < attributes.size(); ++place) {
    glBindAttribLocation(program, static_cast<GLuint>(place), attributes[place]);
  }
  glLinkProgram(program);
  expect_built(program, "the graphics driver refused to link the shaders: ");
  return program;
}

void check_gl_errors([[maybe_unused]] const char* after) {
#ifndef NDEBUG
  // Each kind of error keeps its own flag until it is read; a lost context may keep one up for good.
  constexpr int MOST_FLAGS = 8;
  std::string errors;
  GLenum error = glGetError();
  for (int read = 0; error != GL_NO_ERROR && read < MOST_FLAGS; ++read, error = glGetError()) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", error);
    errors += (errors.empty() ? "" : ", ") + std::string(code);
  }
  if (!errors.empty()) throw std::runtime_error("the graphics driver reported " + errors + " after " + after);
#endif
}

}  // namespace qm
