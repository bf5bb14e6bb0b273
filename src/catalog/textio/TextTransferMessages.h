// The texts that close an export or an import, with what did not travel unchanged: the
// windows show them in a message box, the command line prints them.
#pragma once

#include <cstddef>
#include <string>

namespace catalog {

std::string exportCompletedText(std::size_t changedFields);
std::string importCompletedText(std::size_t changedFields, std::size_t notFiled);

}  // namespace catalog
