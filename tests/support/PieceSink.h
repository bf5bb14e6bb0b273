// A byte sink for tests that keeps every piece it is handed as it came (where it lay and how
// long it was) and can refuse the Nth piece, once or from then on, as a failing file would.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FaultyFileSystem.h"
#include "platform/base/ByteWriter.h"

namespace testsupport {

class PieceSink final : public platform::ByteSink {
 public:
  // Refuses piece number `failAt` (1-based) and, when persistent, every later one; 0 refuses none.
  explicit PieceSink(int failAt = 0, FaultMode mode = FaultMode::Persistent) : failAt_(failAt), mode_(mode) {}

  bool write(std::span<const std::uint8_t> bytes) override {
    ++offered;
    if (failAt_ > 0 && (offered == failAt_ || (mode_ == FaultMode::Persistent && offered > failAt_))) return false;
    pieces.push_back(bytes);
    taken.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
  }

  int offered = 0;                                   // pieces handed to the sink, refused ones too
  std::vector<std::span<const std::uint8_t>> pieces;  // where the pieces taken lay (not kept)
  std::string taken;                                  // their bytes, in order

 private:
  int failAt_;
  FaultMode mode_;
};

}  // namespace testsupport
