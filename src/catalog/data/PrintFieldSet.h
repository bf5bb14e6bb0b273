// The fields chosen for printing (bit i = field i is printed): kept with the catalogue
// and set by the print commands. Initially every field is chosen.
#pragma once

#include <bitset>

#include "catalog/data/RecordField.h"

namespace catalog {

using PrintFieldSet = std::bitset<kFieldCount>;

}  // namespace catalog
