// How long work tells the user how far it got and learns whether the user cancelled it.
// Qt-free code reports to a Progress; the window layer shows it, tests script it.
#pragma once

#include <cstdint>

namespace platform {

class Progress {
 public:
  virtual ~Progress() = default;
  // `done` of `total` units are finished; false when the user asked to stop.
  [[nodiscard]] virtual bool advance(std::uint64_t done, std::uint64_t total) = 0;
};

// Progress nobody watches: never cancelled.
class NoProgress final : public Progress {
 public:
  bool advance(std::uint64_t, std::uint64_t) override { return true; }
};

}  // namespace platform
