#include "install/Szdd.h"

#include <mspack.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace installer {
namespace {

constexpr std::uint8_t kSignature[] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};

bool isCompressed(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// libmspack reads and writes through a table of file functions. Here a "file name" is the
// address of one of the two endpoints below, so nothing touches the disk: the input is
// the bytes in memory and the output goes to the sink.
struct Endpoint {
  std::span<const std::uint8_t> input;  // for the compressed side
  platform::ByteSink* sink = nullptr;  // for the expanded side
  std::vector<std::uint8_t> pending{};  // expanded bytes not yet handed to the sink
  off_t position = 0;
  off_t written = 0;
  bool failed = false;
};

mspack_file* openEndpoint(mspack_system*, const char* name, int mode) {
  auto* endpoint = reinterpret_cast<Endpoint*>(const_cast<char*>(name));
  const bool wantsOutput = mode == MSPACK_SYS_OPEN_WRITE;
  if (wantsOutput != (endpoint->sink != nullptr)) return nullptr;
  endpoint->position = 0;
  return reinterpret_cast<mspack_file*>(endpoint);
}

void closeEndpoint(mspack_file*) {}

Endpoint& endpointOf(mspack_file* file) { return *reinterpret_cast<Endpoint*>(file); }

constexpr std::size_t kHandOver = 1 << 20;

bool handOver(Endpoint& e) {
  const bool written = e.pending.empty() || e.sink->write(e.pending);
  e.pending.clear();
  return written;
}

int readEndpoint(mspack_file* file, void* buffer, int bytes) {
  Endpoint& e = endpointOf(file);
  if (bytes < 0 || !e.input.data()) return -1;
  const auto available = static_cast<off_t>(e.input.size()) - e.position;
  const auto n = static_cast<int>(std::min<off_t>(bytes, std::max<off_t>(available, 0)));
  if (n > 0) std::memcpy(buffer, e.input.data() + e.position, static_cast<std::size_t>(n));
  e.position += n;
  return n;
}

int writeEndpoint(mspack_file* file, void* buffer, int bytes) {
  Endpoint& e = endpointOf(file);
  if (bytes < 0 || !e.sink) return -1;
  // The decompressor writes in small pieces; the sink gets them in large ones.
  const auto* data = static_cast<const std::uint8_t*>(buffer);
  e.pending.insert(e.pending.end(), data, data + bytes);
  if (e.pending.size() >= kHandOver && !handOver(e)) {
    e.failed = true;
    return -1;
  }
  e.written += bytes;
  return bytes;
}

int seekEndpoint(mspack_file* file, off_t offset, int mode) {
  Endpoint& e = endpointOf(file);
  const off_t size = static_cast<off_t>(e.input.size());
  off_t target = offset;
  if (mode == MSPACK_SYS_SEEK_CUR) target += e.position;
  if (mode == MSPACK_SYS_SEEK_END) target += size;
  if (target < 0 || target > size) return -1;
  e.position = target;
  return 0;
}

off_t tellEndpoint(mspack_file* file) { return endpointOf(file).position; }

void messageEndpoint(mspack_file*, const char*, ...) {}

void* allocate(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void release(void* p) { std::free(p); }
void copyBytes(void* from, void* to, size_t bytes) { std::memmove(to, from, bytes); }

mspack_system memorySystem() {
  mspack_system system{};
  system.open = openEndpoint;
  system.close = closeEndpoint;
  system.read = readEndpoint;
  system.write = writeEndpoint;
  system.seek = seekEndpoint;
  system.tell = tellEndpoint;
  system.message = messageEndpoint;
  system.alloc = allocate;
  system.free = release;
  system.copy = copyBytes;
  return system;
}

const char* nameOf(Endpoint& endpoint) { return reinterpret_cast<const char*>(&endpoint); }

struct DecompressorDeleter {
  void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};

}  // namespace

std::optional<char> szddMissingCharacter(std::span<const std::uint8_t> bytes) {
  if (!isCompressed(bytes)) return std::nullopt;
  mspack_system system = memorySystem();
  std::unique_ptr<msszdd_decompressor, DecompressorDeleter> decompressor(mspack_create_szdd_decompressor(&system));
  if (!decompressor) return std::nullopt;
  Endpoint input{bytes};
  msszddd_header* header = decompressor->open(decompressor.get(), nameOf(input));
  if (!header) return std::nullopt;
  const char missing = header->missing_char;
  decompressor->close(decompressor.get(), header);
  return missing;
}

std::optional<std::string> expandedName(std::string_view listedName, std::span<const std::uint8_t> bytes) {
  std::string name(listedName);
  const auto missing = szddMissingCharacter(bytes);
  if (!missing || *missing == '\0') return name;
  const auto c = static_cast<unsigned char>(*missing);
  const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  if (!letterOrDigit) return std::nullopt;
  if (name.ends_with('_')) name.back() = *missing;
  return name;
}

bool hasBrokenSzddHeader(std::span<const std::uint8_t> bytes) {
  constexpr std::string_view kStart = "SZDD";
  if (bytes.size() < kStart.size()) return false;
  const bool startsLikeOne = std::equal(kStart.begin(), kStart.end(), bytes.begin());
  return startsLikeOne && !szddMissingCharacter(bytes).has_value();
}

std::int64_t expandedLength(std::span<const std::uint8_t> bytes) {
  // The signature, the compression mode and the missing character come before the length.
  constexpr std::size_t kLengthAt = sizeof kSignature + 2;
  if (!isCompressed(bytes) || bytes.size() < kLengthAt + 4) return static_cast<std::int64_t>(bytes.size());
  std::uint32_t length = 0;
  for (std::size_t i = 4; i-- > 0;) length = length << 8 | bytes[kLengthAt + i];
  return length;
}

bool expandInto(std::span<const std::uint8_t> bytes, platform::ByteSink& sink) {
  if (!isCompressed(bytes)) return sink.write(bytes);
  mspack_system system = memorySystem();
  std::unique_ptr<msszdd_decompressor, DecompressorDeleter> decompressor(mspack_create_szdd_decompressor(&system));
  if (!decompressor) return false;
  Endpoint input{bytes};
  Endpoint output{{}, &sink};
  output.pending.reserve(kHandOver + 4096);
  msszddd_header* header = decompressor->open(decompressor.get(), nameOf(input));
  if (!header) return false;
  const off_t length = header->length;
  const int rc = decompressor->extract(decompressor.get(), header, nameOf(output));
  decompressor->close(decompressor.get(), header);
  // A cut-off file would otherwise come out short without complaint.
  return rc == MSPACK_ERR_OK && !output.failed && handOver(output) && output.written == length;
}

}  // namespace installer
