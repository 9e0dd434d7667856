#pragma once

#include <memory>

namespace qm {

template <auto Release>
struct c_releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library: `c_handle<FILE, fclose>`.
template <class T, auto Release>
using c_handle = std::unique_ptr<T, c_releaser<Release>>;

}  // namespace qm
