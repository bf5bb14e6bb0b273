// The fields chosen for printing: one set for the whole run, kept with the catalogue
// and set by the print commands. Initially every field is chosen.
#pragma once

#include <bitset>

#include "catalog/data/RecordField.h"

namespace catalog {

using PrintFieldSet = std::bitset<kFieldCount>;

// The program-wide set (bit i = field i is printed).
PrintFieldSet& printFieldSet();

}  // namespace catalog
