#pragma once

#include <span>
#include <string>

namespace qm {

/// Compiles both shaders of GLSL ES and links them into a program, with the attributes bound to their places in the
/// list. Throws `std::runtime_error` with the driver's log when a shader does not compile or the program does not
/// link, and leaves nothing behind.
unsigned make_program(const std::string& vertex, const std::string& fragment, std::span<const char* const> attributes);

/// In debug builds, throws `std::runtime_error` when the driver has recorded an error since the last check, naming
/// `after` and the errors; in release builds, does nothing.
void check_gl_errors(const char* after);

}  // namespace qm
