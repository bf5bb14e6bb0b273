#include "catalog/summary/PrintSummary.h"

namespace catalog {

// The table writer this prints through arrives with the report printing; until then the
// button does nothing.
void printSummary(SummaryDialog&) {}

}  // namespace catalog
