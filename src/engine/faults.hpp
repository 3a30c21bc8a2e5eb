#pragma once

#include <exception>
#include <string>

#include "base/signal.hpp"

namespace orlimar {

// Mistakes that the frame loop survives. Each is logged and counted; in a test, any fails it.
class Faults {
 public:
  // False if `work` threw.
  template <typename Work>
  bool Contain(Work&& work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      Report(error.what());
    } catch (...) {
      Report("an exception of unknown type");
    }
    return false;
  }

  void Report(const std::string& what);
  int Count() const { return count; }
  const std::string& Last() const { return last; }

  Signal<const std::string&> reported;

 private:
  int count = 0;
  std::string last;
};

}  // namespace orlimar
