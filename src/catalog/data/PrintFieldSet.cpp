/*
 * Hands every caller the same changeable set, built on first call.
 */
#include "catalog/data/PrintFieldSet.h"

namespace catalog {

PrintFieldSet& printFieldSet() {
  static PrintFieldSet set = PrintFieldSet().set();
  return set;
}

}  // namespace catalog
