// SHA-256 (FIPS 180-4) of a byte span, written as 64 lower-case hex digits: what the
// distribution's checksum list holds for each file, and what sha256sum prints.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace installer {

std::string sha256Hex(std::span<const std::uint8_t> bytes);

}  // namespace installer
