// The platform's compressed-file format (SZDD, as the DOS COMPRESS tool writes it), read
// with libmspack's decompressor from bytes already in memory. A file without the SZDD
// signature is not compressed and stands for itself.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/ByteWriter.h"

namespace installer {

// The stored "missing character" of a compressed file (0 when none was stored), or
// nothing when `bytes` are not compressed.
std::optional<char> szddMissingCharacter(std::span<const std::uint8_t> bytes);

// The name the file had before compression: a compressed file whose name ends with '_'
// gets its missing character back in that place; every other name stays as it is. Nothing
// when the stored character is not a letter or digit: only those are ever stored, and any
// other could make the name a path, hidden, or one the menu and the shell read otherwise.
std::optional<std::string> expandedName(std::string_view listedName, std::span<const std::uint8_t> bytes);

// True for bytes that begin like a compressed file but are not a whole compressed header.
bool hasBrokenSzddHeader(std::span<const std::uint8_t> bytes);

// The length the file has once expanded: what a compressed file's header states, else the
// length of `bytes` themselves.
std::int64_t expandedLength(std::span<const std::uint8_t> bytes);

// Writes the expanded content of `bytes` (or `bytes` themselves when not compressed) to
// `sink`; false when the compressed data are damaged or the sink fails.
[[nodiscard]] bool expandInto(std::span<const std::uint8_t> bytes, platform::ByteSink& sink);

}  // namespace installer
