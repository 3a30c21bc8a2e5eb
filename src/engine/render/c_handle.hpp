#pragma once

#include <memory>

namespace orlimar {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

// Owns an object of a C library, which `Release` frees.
template <typename T, auto Release>
using CHandle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace orlimar
