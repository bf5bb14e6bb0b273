/*
 * Turns the bytes of the file list into a FileList and checks its entries against the files on the
 * source disk. readFileList drives the work: parseFileList takes the text apart through one
 * LineReader, then locateProgramFiles opens the listed files to learn which one installs as the
 * program and how long each gets. The first error stops the work and comes back as a
 * FileListError. fileListAlert combines that error with the list's problemFile, so it needs the
 * list as the failed call left it.
 */
#include "install/FileList.h"

#include <charconv>
#include <optional>

#include "install/Szdd.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

// Hands out the lines of the file one by one, without their line ends.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  // The next line, or nothing at the end of the file (error_ tells why it stopped early).
  std::optional<std::string_view> next() {
    if (rest_.empty()) {
      // A line break at the very end of the text leaves nothing behind it, so "A\r\n" gives one
      // line and then Truncated, not an extra empty line.
      error_ = FileListError::Truncated;
      return std::nullopt;
    }
    const auto end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // Without a '\n', find returns npos and the rest of the text is the last line; npos + 1 would
    // wrap to 0 and hand out the same line for ever.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Measured after the '\r' is gone, so 255 characters plus "\r\n" still pass.
    if (line.size() > kMaxLineLength) {
      error_ = FileListError::LineTooLong;
      return std::nullopt;
    }
    if (line.find('\0') != std::string_view::npos) {
      error_ = FileListError::NulByte;
      return std::nullopt;
    }
    return line;
  }

  FileListError error() const { return error_; }

 private:
  std::string_view rest_;
  FileListError error_ = FileListError::None;
};

// A decimal number after optional blanks; whatever follows it is ignored.
std::optional<std::int32_t> parseSpaceFigure(std::string_view line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  // from_chars takes a minus sign but no plus, so the plus is removed by hand. "+-5" has to be
  // refused here, because the remaining "-5" would parse.
  if (line.starts_with('+')) {
    line.remove_prefix(1);
    if (line.starts_with('-')) return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
  // "  +640 KB" gives 640. A line without digits, a value such as 2147483648 that overflows 32
  // bits, and 0 are all refused.
  if (ec != std::errc() || value == 0) return std::nullopt;
  return value;
}

// Empty, or relative names each closed by a backslash ("TOMEVOX\", "APPS\TOMEVOX\").
bool isRelativeSubdirectory(std::string_view dir) {
  if (dir.empty()) return true;
  // The closing backslash also guarantees that the find in the loop succeeds, so slash + 1 cannot
  // wrap.
  if (!dir.ends_with('\\')) return false;
  while (!dir.empty()) {
    const auto slash = dir.find('\\');
    // "APPS\TOMEVOX\" is checked as "APPS" and then "TOMEVOX". A leading or doubled backslash
    // yields an empty part and "C:\X\" a part with a colon, and isPlainFileName refuses both.
    if (!isPlainFileName(dir.substr(0, slash))) return false;
    dir.remove_prefix(slash + 1);
  }
  return true;
}

FileListError readEntry(LineReader& lines, ProgramEntry& entry) {
  // Each read happens only if the one before it succeeded, so lines.error() below still holds the
  // first failure. The views point into the caller's text; the entry gets its own copies only once
  // all five lines have passed.
  std::optional<std::string_view> group = lines.next();
  std::optional<std::string_view> title = group ? lines.next() : std::nullopt;
  std::optional<std::string_view> subdirectory = title ? lines.next() : std::nullopt;
  std::optional<std::string_view> programFile = subdirectory ? lines.next() : std::nullopt;
  std::optional<std::string_view> space = programFile ? lines.next() : std::nullopt;
  if (!space) return lines.error();

  const auto figure = parseSpaceFigure(*space);
  if (!figure) return FileListError::BadSpaceFigure;
  if (group->size() > kMaxGroupName || title->size() > kMaxEntryText ||
      subdirectory->size() > kMaxEntryText || programFile->size() > kMaxEntryText)
    return FileListError::FieldTooLong;
  if (!isPlainFileName(*programFile)) return FileListError::UnsafeFileName;
  if (!isRelativeSubdirectory(*subdirectory)) return FileListError::BadSubdirectory;

  entry.groupName = *group;
  entry.programTitle = *title;
  entry.subdirectory = *subdirectory;
  entry.programFile = *programFile;
  entry.spaceFigure = *figure;
  return FileListError::None;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  // The explicit length 4 keeps the zero byte in the set; built from the bare literal, the view
  // would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

FileListError parseFileList(std::string_view text, FileList& list) {
  // Starts from an empty list, so nothing of an earlier read survives. After an error the list can
  // still hold entries read so far, the last one perhaps incomplete.
  list = FileList{};
  LineReader lines(text);
  const auto flags = lines.next();
  const auto defaultDirectory = flags ? lines.next() : std::nullopt;
  if (!defaultDirectory) return lines.error();
  if (defaultDirectory->size() > kMaxDefaultDirectory) return FileListError::FieldTooLong;
  // The fifth character of the first line decides: "ABCDS" offers the upgrade, "ABCD" is too short
  // and does not.
  list.upgradeOffered = flags->size() >= 5 && (*flags)[4] == 'S';
  list.defaultDirectory = *defaultDirectory;

  for (;;) {
    // The reference stays valid while the entry's files are read, because the vector grows again
    // only on the next round of the outer loop.
    ProgramEntry& entry = list.entries.emplace_back();
    if (const auto error = readEntry(lines, entry); error != FileListError::None) return error;
    for (;;) {
      const auto line = lines.next();
      if (!line) return lines.error();
      // ">>" wins over "<<" on a line that holds both.
      if (line->find(">>") != std::string_view::npos) {
        // A ">>" after the eighth entry ends the list successfully, and the text behind it is not
        // read.
        if (list.entries.size() == kMaxEntries) return FileListError::None;
        break;
      }
      if (line->find("<<") != std::string_view::npos) return FileListError::None;
      // A blank line between file names ends here too, since an empty name is not a plain one.
      if (!isPlainFileName(*line)) return FileListError::UnsafeFileName;
      if (entry.files.size() == kMaxFilesPerEntry) return FileListError::TooManyFiles;
      entry.files.emplace_back(*line);
    }
  }
}

FileListError readFileList(const std::string& sourceDirectory, FileList& list, platform::FileSystem& fs) {
  const auto bytes = fs.readAll(sourceDirectory + "/" + std::string(kFileListName));
  if (!bytes) {
    // parseFileList does not run on this path, so the list is cleared by hand.
    list = FileList{};
    list.problemFile = kFileListName;
    return FileListError::Missing;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (const auto error = parseFileList(text, list); error != FileListError::None) {
    // Set after the parse, which resets the whole list, problemFile included.
    list.problemFile = kFileListName;
    return error;
  }
  return locateProgramFiles(list, sourceDirectory, fs);
}

FileListError locateProgramFiles(FileList& list, const std::string& sourceDirectory, platform::FileSystem& fs) {
  list.problemFile.clear();
  for (auto& entry : list.entries) {
    entry.programFileIndex = -1;
    entry.fileLengths.assign(entry.files.size(), 0);
    std::string brokenHeader;
    for (std::size_t k = 0; k < entry.files.size(); ++k) {
      const std::string& listed = entry.files[k];
      const auto bytes = fs.readAll(sourceDirectory + "/" + platform::toUtf8(listed));
      // A file that cannot be read keeps its listed name, so it can still be the program file.
      const auto name = bytes ? expandedName(listed, *bytes) : std::optional<std::string>(listed);
      if (!name) {
        list.problemFile = listed;
        return FileListError::BadStoredName;
      }
      if (bytes) entry.fileLengths[k] = expandedLength(*bytes);
      if (bytes && brokenHeader.empty() && hasBrokenSzddHeader(*bytes)) brokenHeader = listed;
      // The first match wins, and the comparison is case-sensitive. The loop goes on after a match
      // because the remaining files still need their lengths.
      if (*name == entry.programFile && entry.programFileIndex < 0) entry.programFileIndex = static_cast<int>(k);
    }
    if (entry.programFileIndex < 0) {
      // A header too short to hold the stored character hides the name the program has.
      list.problemFile = brokenHeader.empty() ? entry.programFile : brokenHeader;
      return FileListError::ProgramMissing;
    }
  }
  return FileListError::None;
}

Alert fileListAlert(FileListError error, const FileList& list) {
  std::string why;
  switch (error) {
    case FileListError::None: break;
    case FileListError::Missing: why = "It cannot be read."; break;
    case FileListError::Truncated: why = "It ends too early."; break;
    case FileListError::LineTooLong: why = "A line is too long."; break;
    case FileListError::NulByte: why = "It holds a zero byte."; break;
    case FileListError::BadSpaceFigure: why = "A space figure is not a number of kilobytes."; break;
    case FileListError::FieldTooLong: why = "A field is too long."; break;
    case FileListError::TooManyFiles: why = "A program lists too many files."; break;
    case FileListError::UnsafeFileName: why = "A file name leads outside the directory."; break;
    case FileListError::BadSubdirectory: why = "A subdirectory leads outside the directory."; break;
    case FileListError::ProgramMissing: why = "No file of the installation disk installs as this program."; break;
    case FileListError::BadStoredName: why = "Its compressed header is damaged."; break;
  }
  std::string text = "Corrupted or missing file!";
  // Each part starts with its own "\r", so an empty file name or reason leaves no blank line in
  // the box.
  if (!list.problemFile.empty()) text += "\r" + list.problemFile;
  if (!why.empty()) text += "\r" + why;
  return {text, "ERROR", NoticeIcon::Stop, AlertOwner::None};
}

}  // namespace installer
