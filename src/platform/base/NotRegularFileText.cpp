/*
 * Builds the refusal message from the lead, the converted path and a fixed ending.
 */
#include "platform/base/NotRegularFileText.h"

#include "platform/base/Windows1252.h"

namespace platform {

std::string notARegularFileText(std::string_view lead, const std::string& path) {
  return std::string(lead) + fromUtf8(path) + " is not a regular file and cannot be read.";
}

}  // namespace platform
