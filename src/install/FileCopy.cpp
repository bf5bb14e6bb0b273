#include "install/FileCopy.h"

#include <array>
#include <cassert>

#include "install/Szdd.h"
#include "platform/base/AsciiCase.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace installer {

std::string entryTargetDirectory(const FileList& list, int entry, InstallMode mode, std::string_view boxText) {
  assert(entry >= 0 && entry <= list.lastEntry() && "entry out of range");
  const ProgramEntry& e = list.entries[static_cast<std::size_t>(entry)];
  if (mode == InstallMode::upgradeInPlace) return withBackslash(e.subdirectory);
  return withBackslash(boxText) + e.subdirectory;
}

bool isDataFileName(std::string_view name) {
  if (platform::startsWithFolded(name, "data")) return true;
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot + 1, 3);
  constexpr std::array<std::string_view, 7> kept = {"DAT", "CNT", "SHR", "LST", "CMB", "CAT", "STD"};
  for (const auto k : kept)
    if (extension.size() == 3 && platform::startsWithFolded(extension, k)) return true;
  return false;
}

CopyResult copyListedFile(const FileList& list, int entry, int file, const std::string& targetDirectory,
                          Machine& machine) {
  assert(entry >= 0 && entry <= list.lastEntry() && "entry out of range");
  const ProgramEntry& e = list.entries[static_cast<std::size_t>(entry)];
  assert(file >= 0 && static_cast<std::size_t>(file) < e.files.size() && "file out of range");
  const std::string& listed = e.files[static_cast<std::size_t>(file)];

  const auto bytes = machine.files.readAll(machine.sourceDirectory + "/" + platform::toUtf8(listed));
  if (!bytes) return CopyResult::Failed;
  // The stored character could be a slash; the name must stay inside the target.
  const std::string name = expandedName(listed, *bytes);
  if (!isPlainFileName(name)) return CopyResult::Failed;
  const auto target = machine.drives.hostPath(targetDirectory + name);
  if (!target) return CopyResult::Failed;

  // Anything at all under a data file's name is the user's: it is never replaced.
  if (isDataFileName(name) && machine.files.exists(*target)) return CopyResult::Kept;

  const bool written = platform::replaceFile(*target, platform::Backup::None,
                                             [&](platform::ByteSink& sink) { return expandInto(*bytes, sink); },
                                             machine.files) == platform::SaveResult::Saved;
  if (!written) return CopyResult::Failed;
  if (name == e.programFile && !machine.disk.makeExecutable(*target)) return CopyResult::Failed;
  return CopyResult::Copied;
}

std::string programBackupName(std::string_view programFile) {
  const auto dot = programFile.find('.');
  return std::string(programFile.substr(0, dot)) + ".ex$";
}

void backupProgramFile(const ProgramEntry& entry, Machine& machine) {
  const auto program = machine.drives.hostPath(entry.foundDirectory + entry.programFile);
  const auto backup = machine.drives.hostPath(entry.foundDirectory + programBackupName(entry.programFile));
  if (!program || !backup) return;
  // rename replaces an older backup in the same step, and keeps it when there is no program file.
  (void)machine.files.rename(*program, *backup);
}

}  // namespace installer
