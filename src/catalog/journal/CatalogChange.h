// One completed change of a session as the journal keeps it: the records it took out of
// the catalogue and those it filed (each by its stored fields, so equal records are one
// and the same to it), the texts that joined or left each pick list, and the colour scheme
// when it changed. A frame of the journal holds one change.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalog/colors/ColorScheme.h"
#include "catalog/lists/ListKind.h"

namespace catalog {

struct ListChange {
  std::vector<std::string> added;
  std::vector<std::string> removed;
  bool empty() const { return added.empty() && removed.empty(); }
  friend bool operator==(const ListChange&, const ListChange&) = default;
};

struct CatalogChange {
  std::vector<std::string> removed;  // CatalogRecord::storedFields() of each
  std::vector<std::string> filed;
  std::array<ListChange, kListKindCount> lists{};
  std::optional<ColorScheme> colours;

  bool empty() const;
  friend bool operator==(const CatalogChange&, const CatalogChange&) = default;
};

// The change in its stored form.
std::string encodeChange(const CatalogChange& change);
// A change read back; nothing when the bytes are no change this program wrote.
[[nodiscard]] std::optional<CatalogChange> decodeChange(std::string_view bytes);

}  // namespace catalog
