// An append-only file of frames that outlives a crash: a header naming what the journal
// belongs to (its key), then frames, each a length, a CRC-32 and the payload. Appends go
// to the file at once and reach the device from a background thread within moments, so
// the writer never waits on the disk. Reading takes what is whole and counts what is not:
// a write torn by a power cut or a kill spoils at most the frames at the end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/FileSystem.h"

namespace platform {

enum class JournalReadError {
  None,
  Missing,    // no such file
  BadHeader,  // not a journal, or its header is cut short or damaged
};

struct JournalContents {
  JournalReadError error = JournalReadError::None;
  std::string key;
  // The payloads of the frames that read whole, in order, up to the first that does not.
  std::vector<std::string> frames;
  // Frames from the first damaged or cut-off one to the end (at least one when the file
  // goes on past the whole frames).
  int unreadable = 0;
};

// Reads a journal's bytes.
[[nodiscard]] JournalContents decodeJournal(std::span<const std::uint8_t> bytes);
// Reads the journal file `path`.
[[nodiscard]] JournalContents readJournal(const std::string& path, FileSystem& fs = FileSystem::host());

// The CRC-32 (IEEE 802.3) of `bytes`.
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

class JournalWriter {
 public:
  // Makes `path` anew, crash-safe (a temporary beside it, synced, renamed over it), holding
  // `key` and `frames`, and keeps it open for appends; null when it could not be made,
  // and then the file at `path` is as it was.
  [[nodiscard]] static std::unique_ptr<JournalWriter> create(const std::string& path, std::string_view key,
                                                             std::span<const std::string> frames,
                                                             FileSystem& fs = FileSystem::host());
  // Syncs what is appended and closes the file (it stays).
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Writes one frame; it reaches the device shortly after. False once a write or a sync
  // has failed (the journal then takes nothing more).
  [[nodiscard]] bool append(std::string_view payload);
  // Returns when everything appended is on the device; false when some of it is not.
  [[nodiscard]] bool flush();
  const std::string& path() const { return path_; }

 private:
  JournalWriter(std::string path, int fd, FileSystem& fs);
  void syncInBackground();

  std::string path_;
  int fd_;
  FileSystem& fs_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable synced_;
  std::uint64_t written_ = 0;  // frames written
  std::uint64_t durable_ = 0;  // frames known to be on the device
  bool failed_ = false;
  bool stopping_ = false;
  std::thread syncer_;
};

}  // namespace platform
