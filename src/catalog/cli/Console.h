// Where a subcommand's output goes: data to one sink, messages to another (standard
// output and standard error in the program, memory in tests), the folder of the
// catalogue's files, the file system they are reached through, and whether a stop was
// asked for (SIGINT or SIGTERM), which long jobs take as their Cancel.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"
#include "platform/base/Progress.h"

namespace catalog {

struct Console {
  platform::ByteSink& out;
  platform::ByteSink& err;
  bool errIsTerminal = false;  // a progress line only where someone watches it
  std::function<bool()> stopRequested = [] { return false; };
  std::string folder;  // the catalogue's folder; the working directory when empty
  platform::FileSystem* fs = &platform::FileSystem::host();
};

// Writes `text` as it is; false when the sink failed.
bool put(platform::ByteSink& sink, std::string_view text);
// "tomevox: " and `text` as one line on the message sink.
void tell(Console& console, std::string_view text);

// The session's notices as lines on the message sink, in UTF-8, line breaks kept.
class ConsoleNotices final : public platform::NoticeSink {
 public:
  explicit ConsoleNotices(Console& console) : console_(console) {}
  void notify(const platform::Notice& notice) override;

 private:
  Console& console_;
};

// A long job's progress: a "label NN%" line, redrawn on the message sink while it is a
// terminal and wiped at the end; stopped as by Cancel once a stop was asked for.
class ConsoleProgress final : public platform::Progress {
 public:
  ConsoleProgress(Console& console, std::string label) : console_(console), label_(std::move(label)) {}
  ~ConsoleProgress() override;
  ConsoleProgress(const ConsoleProgress&) = delete;
  ConsoleProgress& operator=(const ConsoleProgress&) = delete;
  bool advance(std::uint64_t done, std::uint64_t total) override;

 private:
  Console& console_;
  std::string label_;
  int shownPercent_ = -1;
};

// Standard output or error as a sink: every byte written, or false.
class DescriptorSink final : public platform::ByteSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  bool write(std::span<const std::uint8_t> bytes) override;

 private:
  int fd_;
};

}  // namespace catalog
