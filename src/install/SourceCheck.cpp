#include "install/SourceCheck.h"

#include "install/Sha256.h"
#include "install/Szdd.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

constexpr std::size_t kHexDigits = 64;

bool isHex(std::string_view text) {
  return text.size() == kHexDigits &&
         text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

FileCopy failed(std::string_view listedName, CopyFailure failure) {
  FileCopy copy;
  copy.listedName = std::string(listedName);
  copy.failure = failure;
  return copy;
}

}  // namespace

std::optional<Checksums> parseChecksumList(std::string_view text) {
  Checksums sums;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.size() < kHexDigits + 3 || line.substr(kHexDigits, 2) != "  ") return std::nullopt;
    const std::string_view hex = line.substr(0, kHexDigits);
    const std::string_view name = line.substr(kHexDigits + 2);
    if (!isHex(hex) || !isPlainFileName(name)) return std::nullopt;
    sums.emplace(std::string(name), std::string(hex));
  }
  return sums;
}

FileCopy checkSources(const FileList& list, Machine& machine, const TargetDirectoryOf& targetOf) {
  std::optional<Checksums> sums;
  const std::string sumsPath = machine.sourceDirectory + "/" + std::string(kChecksumListName);
  if (machine.files.exists(sumsPath)) {
    const auto bytes = machine.files.readAll(sumsPath);
    if (bytes) sums = parseChecksumList({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    if (!sums) return failed(kChecksumListName, CopyFailure::Damaged);
  }
  for (int entry = 0; entry <= list.lastEntry(); ++entry) {
    for (const std::string& listed : list.entries[static_cast<std::size_t>(entry)].files) {
      const auto bytes = machine.files.readAll(machine.sourceDirectory + "/" + platform::toUtf8(listed));
      if (!bytes) return failed(listed, CopyFailure::Missing);
      const auto name = expandedName(listed, *bytes);
      if (!name || !isPlainFileName(*name)) return failed(listed, CopyFailure::Damaged);
      FileCopy damaged = failed(listed, CopyFailure::Damaged);
      damaged.target = targetOf(entry) + *name;
      if (hasBrokenSzddHeader(*bytes)) return damaged;
      platform::MemorySink expanded;
      if (!expandInto(*bytes, expanded)) return damaged;
      if (sums) {
        const auto sum = sums->find(listed);
        // A file added to the distribution by hand has no line: it is checked as without a list.
        if (sum != sums->end() && sum->second != sha256Hex(expanded.bytes())) return damaged;
      }
    }
  }
  FileCopy sound;
  sound.result = CopyResult::Copied;
  return sound;
}

}  // namespace installer
