// The texts that close an export or an import, with what did not travel unchanged: the
// windows show them in a message box, the command line prints them.
#pragma once

#include <cstddef>
#include <string>

#include "catalog/textio/TextImport.h"

namespace catalog {

// "1 record" or "2 records": `n` with the noun that fits it.
std::string countOf(std::size_t n, const char* one, const char* many);

// `standIn`: what took the place of line breaks and separators.
std::string exportCompletedText(std::size_t changedFields, char standIn);
std::string importCompletedText(const ImportOutcome& outcome);

}  // namespace catalog
