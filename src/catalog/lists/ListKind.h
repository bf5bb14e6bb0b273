// The four pick lists by kind: the record field each one collects, the name the dialogs
// show for it and the file it lives in. Kinds are numbered 1 to 4 as the dialogs' radio
// buttons and the filter test walk them.
#pragma once

#include <array>

#include "catalog/data/RecordField.h"

namespace catalog {

enum class ListKind : int { Authors = 1, Categories, Publishers, Location };

constexpr int kListKindCount = 4;

// Every kind, in the order the lists are loaded, saved and filtered.
constexpr std::array<ListKind, kListKindCount> kListKinds = {ListKind::Authors, ListKind::Categories,
                                                              ListKind::Publishers, ListKind::Location};

// 0 for Authors up to 3 for Location: the kind's place in arrays of four.
constexpr int slotOf(ListKind kind) { return static_cast<int>(kind) - 1; }

// The name the Lists and Filters dialogs show ("Authors" ...).
constexpr const char* nameOf(ListKind kind) {
  constexpr const char* names[kListKindCount] = {"Authors", "Categories", "Publishers", "Location"};
  return names[slotOf(kind)];
}

// The record field whose values the list holds.
constexpr RecordField fieldOfList(ListKind kind) {
  constexpr RecordField fields[kListKindCount] = {RecordField::author, RecordField::category,
                                                  RecordField::publisher, RecordField::location};
  return fields[slotOf(kind)];
}

// The list's file, a bare name in the working directory.
constexpr const char* listFileName(ListKind kind) {
  constexpr const char* names[kListKindCount] = {"author.cmb", "book.cmb", "publish.cmb", "location.cmb"};
  return names[slotOf(kind)];
}

}  // namespace catalog
