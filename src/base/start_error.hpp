#pragma once

#include <stdexcept>

namespace orlimar {

// Why a program cannot start, in one line for whoever runs it.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orlimar
