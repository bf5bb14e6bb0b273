/*
 * Encodes and decodes the journal's bytes and runs the writer that appends to it. headerOf and
 * frameOf build the layout that decodeJournal walks, checking each length against the bytes left
 * before using it. JournalWriter::create puts the header and first frames in place, then hands the
 * open descriptor to the writer. From there append and the syncer thread share their counters and
 * flags under mutex_: append counts a frame and wakes the thread, which syncs and then wakes
 * flush.
 */
#include "platform/base/JournalFile.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::string_view kMagic = "TVXJRNL1";
constexpr std::size_t kFrameHead = 8;  // length, CRC-32

std::uint32_t readU32(const std::uint8_t* p) {
  // Low byte first, whatever the host's order: 05 01 00 00 reads as 261. The caller has checked
  // that four bytes are there.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void putU32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string headerOf(std::string_view key) {
  std::string header(kMagic);
  putU32(header, static_cast<std::uint32_t>(key.size()));
  header.append(key);
  putU32(header, crc32(bytesOf(key)));
  return header;
}

std::string frameOf(std::string_view payload) {
  std::string frame;
  frame.reserve(kFrameHead + payload.size());
  putU32(frame, static_cast<std::uint32_t>(payload.size()));
  putU32(frame, crc32(bytesOf(payload)));
  frame.append(payload);
  return frame;
}

// Frames from `p` to `end` that can still be told apart by their lengths, the spoilt one
// at `p` included.
int framesLeft(const std::uint8_t* p, const std::uint8_t* end) {
  int count = 0;
  while (p < end) {
    ++count;
    if (static_cast<std::size_t>(end - p) < kFrameHead) break;
    const std::uint32_t length = readU32(p);
    // The subtraction cannot wrap, as at least 8 bytes are left here. With 20 left, a length of 12
    // is stepped over and 13 ends the count. No CRC is checked, so whole frames after a spoilt
    // payload count too.
    if (length > static_cast<std::size_t>(end - p) - kFrameHead) break;
    p += kFrameHead + length;
  }
  return count;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Starting from all ones and inverting at the end gives 0 for empty input.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

JournalContents decodeJournal(std::span<const std::uint8_t> bytes) {
  JournalContents contents;
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  const auto left = [&] { return static_cast<std::size_t>(end - p); };
  if (left() < kMagic.size() + 4 || std::memcmp(p, kMagic.data(), kMagic.size()) != 0) {
    contents.error = JournalReadError::BadHeader;
    return contents;
  }
  p += kMagic.size();
  const std::uint32_t keyLength = readU32(p);
  p += 4;
  // The order matters: the key must fit, then its four CRC bytes, before either is read.
  if (keyLength > left() || left() - keyLength < 4 ||
      readU32(p + keyLength) != crc32({p, keyLength})) {
    contents.error = JournalReadError::BadHeader;
    return contents;
  }
  contents.key.assign(reinterpret_cast<const char*>(p), keyLength);
  p += keyLength + 4;
  while (p < end) {
    if (left() < kFrameHead) break;
    const std::uint32_t length = readU32(p);
    // Stops at the first bad frame even if later ones are whole, so the frames kept are an
    // unbroken run from the start.
    if (length > left() - kFrameHead || readU32(p + 4) != crc32({p + kFrameHead, length})) break;
    contents.frames.emplace_back(reinterpret_cast<const char*>(p + kFrameHead), length);
    p += kFrameHead + length;
  }
  contents.unreadable = framesLeft(p, end);
  return contents;
}

JournalContents readJournal(const std::string& path, FileSystem& fs) {
  const std::optional<FileBytes> bytes = fs.readAll(path);
  if (!bytes) {
    JournalContents missing;
    missing.error = fs.exists(path) ? JournalReadError::BadHeader : JournalReadError::Missing;
    return missing;
  }
  return decodeJournal(*bytes);
}

std::unique_ptr<JournalWriter> JournalWriter::create(const std::string& path, std::string_view key,
                                                     std::span<const std::string> frames, FileSystem& fs) {
  // One name of its own, beside the journal: what a killed creation left is cleared first.
  const std::string temp = path + ".new";
  fs.remove(temp);
  std::string bytes = headerOf(key);
  for (const std::string& frame : frames) bytes += frameOf(frame);
  int fd = -1;
  if (fs.createExclusive(temp, fd) != 0) return nullptr;
  // Synced before the rename, so the path never names a file whose contents are not yet on the
  // device. The descriptor stays with the file through the rename.
  if (fs.write(fd, bytesOf(bytes)) != 0 || fs.sync(fd) != 0 || fs.rename(temp, path) != 0) {
    (void)fs.close(fd);
    fs.remove(temp);
    return nullptr;
  }
  fs.syncDirectory(directoryOf(path));
  return std::unique_ptr<JournalWriter>(new JournalWriter(path, fd, fs));
}

// The thread starts in the last initializer; syncer_ is declared last, so everything it uses
// already exists.
JournalWriter::JournalWriter(std::string path, int fd, FileSystem& fs)
    : path_(std::move(path)), fd_(fd), fs_(fs), syncer_([this] { syncInBackground(); }) {}

JournalWriter::~JournalWriter() {
  (void)flush();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Joined before the close because the thread syncs through fd_.
  syncer_.join();
  (void)fs_.close(fd_);
}

bool JournalWriter::append(std::string_view payload) {
  std::lock_guard lock(mutex_);
  if (failed_) return false;
  // The write itself only reaches the page cache; the sync is the background thread's.
  if (fs_.write(fd_, bytesOf(frameOf(payload))) != 0) {
    failed_ = true;
    return false;
  }
  ++written_;
  wake_.notify_all();
  return true;
}

bool JournalWriter::flush() {
  std::unique_lock lock(mutex_);
  // A failure must end the wait too, since durable_ may then never catch up.
  synced_.wait(lock, [this] { return failed_ || durable_ == written_; });
  return !failed_;
}

void JournalWriter::syncInBackground() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (!failed_ && durable_ != written_); });
    if (stopping_) return;
    // Taken before unlocking, so frames appended during the sync are not counted as durable. If
    // written_ goes from 3 to 4 meanwhile, durable_ becomes 3 and the loop syncs again.
    const std::uint64_t target = written_;
    lock.unlock();
    const bool ok = fs_.sync(fd_) == 0;
    lock.lock();
    if (ok) durable_ = target;
    else failed_ = true;
    synced_.notify_all();
  }
}

}  // namespace platform
