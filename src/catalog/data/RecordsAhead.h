// The records of a large data file decoded ahead, in parts at the same time. The letters'
// counts chain the records one after the other, so where a part's first record starts is
// a guess: the first place in its share of the bytes where a few records in a row read
// cleanly. Nothing rests on the guess. The walk over the letters takes a record from here
// only when it starts exactly where the walk expects one, and reads any other itself, so
// the outcome is always the one the walk alone gives; a wrong guess costs time only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "catalog/data/CatalogRecord.h"

namespace catalog::detail {

class FileImage;

class RecordsAhead {
 public:
  // Decodes ahead, in `parts` parts, the records in the image's bytes from offset `from`
  // on, where `seamBytes` separate one letter's last record from the next letter's first
  // (none for a single part). Every record decoded holds its reference to the image.
  RecordsAhead(FileImage& image, std::size_t from, std::size_t seamBytes, std::size_t parts);

  // The records decoded ahead that lie one after the other from the one whose type id is at
  // `at`, at most `most` of them, for the caller to move out; empty when no record decoded
  // ahead starts at `at`. Records decoded ahead that start before `at` are dropped. Calls
  // come with `at` rising.
  std::span<std::unique_ptr<CatalogRecord>> run(const std::uint8_t* at, std::size_t most);

 private:
  std::vector<std::vector<std::unique_ptr<CatalogRecord>>> parts_;
  std::size_t part_ = 0;  // where take() looks first
  std::size_t next_ = 0;
};

}  // namespace catalog::detail
