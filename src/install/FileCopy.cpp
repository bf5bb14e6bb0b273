/*
 * Prepares one listed file at a time for installation and words the box for one that fails.
 * entryTargetDirectory supplies the directory and fileOfCopyStep the file index for
 * stageListedFile, which reads the source, settles the name, writes the expanded bytes under a
 * staged name and registers the result with PendingFiles. What happened travels in a FileCopy,
 * filled in as the work proceeds, from which copyFailureAlert builds its text.
 */
#include "install/FileCopy.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <functional>

#include "install/PendingFiles.h"
#include "install/Szdd.h"
#include "platform/base/AsciiCase.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

// The file system of one copy, remembering the first error any call of it returned, so
// that a failed copy can say why.
class ErrorRecorder final : public platform::FileSystem {
 public:
  explicit ErrorRecorder(platform::FileSystem& inner) : inner_(inner) {}

  int createExclusive(const std::string& path, int& fd) override { return note(inner_.createExclusive(path, fd)); }
  int write(int fd, std::span<const std::uint8_t> bytes) override { return note(inner_.write(fd, bytes)); }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    return note(inner_.applyAttributes(fd, attributes));
  }
  int sync(int fd) override { return note(inner_.sync(fd)); }
  void startWriteback(int fd, std::uint64_t offset, std::uint64_t length) override {
    inner_.startWriteback(fd, offset, length);
  }
  int close(int fd) override { return note(inner_.close(fd)); }
  int link(const std::string& from, const std::string& to) override { return inner_.link(from, to); }
  int rename(const std::string& from, const std::string& to) override { return note(inner_.rename(from, to)); }
  // Removal passes unrecorded: a staged name that does not exist is no failure of the copy, and
  // its error would otherwise stand as the reason for a later one.
  int remove(const std::string& path) override { return inner_.remove(path); }
  int syncDirectory(const std::string& directory) override { return inner_.syncDirectory(directory); }
  std::optional<platform::FileBytes> readAll(const std::string& path) override { return inner_.readAll(path); }
  bool isSpecialFile(const std::string& path) override { return inner_.isSpecialFile(path); }
  bool exists(const std::string& path) override { return inner_.exists(path); }
  int attributesOf(const std::string& path, platform::FileAttributes& attributes) override {
    return inner_.attributesOf(path, attributes);
  }
  int readLink(const std::string& path, std::string& target) override { return inner_.readLink(path, target); }

  // Hands the code back unchanged, so callers see what they would without the recorder. Later
  // errors, which may be consequences of the first, do not overwrite it.
  int note(int rc) {
    if (rc != 0 && firstError == 0) firstError = rc;
    return rc;
  }

  int firstError = 0;

 private:
  platform::FileSystem& inner_;
};

}  // namespace

CopyFailure failureOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return CopyFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return CopyFailure::NotAllowed;
    default: return CopyFailure::Other;
  }
}

std::string entryTargetDirectory(const FileList& list, int entry, InstallMode mode, std::string_view boxText) {
  assert(entry >= 0 && entry <= list.lastEntry() && "entry out of range");
  const ProgramEntry& e = list.entries[static_cast<std::size_t>(entry)];
  // Here the subdirectory serves as the full DOS path; otherwise it is joined to the box text, so
  // "C:\APPS" and "CAT\" give "C:\APPS\CAT\".
  if (mode == InstallMode::upgradeInPlace) return withBackslash(e.subdirectory);
  return withBackslash(boxText) + e.subdirectory;
}

bool isDataFileName(std::string_view name) {
  if (platform::startsWithFolded(name, "data")) return true;
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  // At most three characters are taken, so NAMES.DATA counts as DAT, while A.B.DAT does not: its
  // first dot yields "B.D".
  const std::string_view extension = name.substr(dot + 1, 3);
  constexpr std::array<std::string_view, 7> kept = {"DAT", "CNT", "SHR", "LST", "CMB", "CAT", "STD"};
  for (const auto k : kept)
    if (extension.size() == 3 && platform::startsWithFolded(extension, k)) return true;
  return false;
}

int fileOfCopyStep(const ProgramEntry& entry, int step) {
  const int program = entry.programFileIndex;
  const int last = static_cast<int>(entry.files.size()) - 1;
  assert(step >= 0 && step <= last && "copy step out of range");
  if (program < 0 || program > last) return step;
  if (step == last) return program;
  // With four files and the program at index 1, steps 0 to 3 give 0, 2, 3, 1: from the program's
  // place on, each step looks one file ahead.
  return step < program ? step : step + 1;
}

// Each step that reports a failure comes before pending.add, so a file that fails here is not
// registered. Early returns need not set the result, as a FileCopy starts out as Failed.
FileCopy stageListedFile(const FileList& list, int entry, int file, const std::string& targetDirectory,
                         Machine& machine, PendingFiles& pending) {
  assert(entry >= 0 && entry <= list.lastEntry() && "entry out of range");
  const ProgramEntry& e = list.entries[static_cast<std::size_t>(entry)];
  assert(file >= 0 && static_cast<std::size_t>(file) < e.files.size() && "file out of range");
  FileCopy copy;
  copy.listedName = e.files[static_cast<std::size_t>(file)];
  // Returns what is known so far, which lets the alert name the target once that has been settled.
  auto fail = [&](CopyFailure failure, int error = 0) {
    copy.failure = failure;
    copy.error = error;
    return copy;
  };

  const auto bytes = machine.files.readAll(machine.sourceDirectory + "/" + platform::toUtf8(copy.listedName));
  if (!bytes) return fail(CopyFailure::Missing);
  // The stored character could be a slash; the name must stay inside the target.
  const auto name = expandedName(copy.listedName, *bytes);
  if (!name || !isPlainFileName(*name)) return fail(CopyFailure::Damaged);
  // Plain joining: targetDirectory must already end with a backslash.
  copy.target = targetDirectory + *name;
  const auto target = machine.drives.hostPath(copy.target);
  // EINVAL gives the alert a reason to print, as no system call has failed here.
  if (!target) return fail(CopyFailure::Other, EINVAL);

  // Anything at all under a data file's name is the user's: it is never replaced.
  if (isDataFileName(*name) && machine.files.exists(*target)) {
    copy.result = CopyResult::Kept;
    return copy;
  }

  // One recorder per file, so an earlier file's error cannot be given as the reason for this one's
  // failure.
  ErrorRecorder files(machine.files);
  const std::string staged = stagedNameOf(*target);
  // Whatever has that name (left by an installer that was killed, or a symbolic link that
  // would lead the write elsewhere) goes: the file is written anew.
  files.remove(staged);
  const auto expand = [&](platform::ByteSink& sink) { return expandInto(*bytes, sink); };
  bool written = platform::replaceFile(staged, platform::Backup::None, expand, files) == platform::SaveResult::Saved;
  const bool isProgram = *name == e.programFile;
  if (written && isProgram && !machine.disk.makeExecutable(staged)) {
    // makeExecutable tells only that it failed, so EPERM is recorded for it; with no error on
    // record the failure would be taken for damaged data. The staged file is not registered yet
    // and has to be removed here.
    files.note(EPERM);
    files.remove(staged);
    written = false;
  }
  if (!written) {
    // Nothing failed in the file system: the compressed data were damaged.
    if (files.firstError == 0) return fail(CopyFailure::Damaged);
    return fail(failureOf(files.firstError), files.firstError);
  }
  // Only the program file of an in-place entry passes a backup name; other files pass an empty
  // string.
  pending.add({staged, *target, copy.target, isProgram && e.inPlace ? programBackupName(*name) : std::string()});
  copy.result = CopyResult::Copied;
  return copy;
}

Alert copyFailureAlert(const FileCopy& copy) {
  assert(copy.failure != CopyFailure::None && "no box for a file that was installed");
  // The target is still empty when the source could not be read or gave no usable name, so the
  // listed name is shown.
  const std::string file = copy.target.empty() ? copy.listedName : copy.target;
  std::string why;
  switch (copy.failure) {
    case CopyFailure::None: break;
    case CopyFailure::Missing: why = "The file " + copy.listedName + " is missing from the installation disk."; break;
    case CopyFailure::Damaged: why = "The file " + copy.listedName + " of the installation disk is damaged."; break;
    case CopyFailure::NoSpace: why = "There is no space left on the hard disk."; break;
    case CopyFailure::NotAllowed: why = "You are not allowed to write to its directory."; break;
    case CopyFailure::Other: why = std::string(std::strerror(copy.error)) + "."; break;
  }
  return {"Could not install the file " + file + "!\r" + why, "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
}

std::string programBackupName(std::string_view programFile) {
  // Without a dot, find gives npos and substr takes the whole name; with several, everything from
  // the first one on goes, so CAT.V2.EXE becomes CAT.ex$.
  const auto dot = programFile.find('.');
  return std::string(programFile.substr(0, dot)) + ".ex$";
}

}  // namespace installer
