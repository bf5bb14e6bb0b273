/*
 * Writes a subcommand's messages, notices and progress to the console's sinks, and bytes to a file
 * descriptor. Messages go through tell, which ignores a failed write, while data writes report
 * failure to their caller.
 */
#include "catalog/cli/Console.h"

#include <unistd.h>

#include <cerrno>

#include "platform/base/Windows1252.h"

namespace catalog {

bool put(platform::ByteSink& sink, std::string_view text) {
  return sink.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void tell(Console& console, std::string_view text) {
  std::string line = "tomevox: ";
  line.append(text).push_back('\n');
  (void)put(console.err, line);
}

void ConsoleNotices::notify(const platform::Notice& notice) {
  std::string text = platform::toUtf8(notice.text);
  for (char& c : text)
    if (c == '\r') c = '\n';
  tell(console_, text);
}

// The line is wiped once the job ends, so what is said next stands alone.
ConsoleProgress::~ConsoleProgress() {
  // A percentage of -1 means nothing was drawn. The 5 extra blanks cover the space and "100%".
  if (shownPercent_ >= 0) (void)put(console_.err, "\r" + std::string(label_.size() + 5, ' ') + "\r");
}

bool ConsoleProgress::advance(std::uint64_t done, std::uint64_t total) {
  // Asked first, so a stop also works where no progress is shown.
  if (console_.stopRequested()) return false;
  if (!console_.errIsTerminal || total == 0) return true;
  // Rounds down, so 999 of 1000 shows 99%; the line is redrawn only when this number changes.
  const int percent = static_cast<int>(done * 100 / total);
  if (percent != shownPercent_) {
    shownPercent_ = percent;
    (void)put(console_.err, "\r" + label_ + " " + std::to_string(percent) + "%");
  }
  return true;
}

bool DescriptorSink::write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // One call may write only part of the bytes, so the loop goes on with the rest; a call
    // interrupted by a signal is repeated.
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace catalog
