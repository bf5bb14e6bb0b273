/*
 * Runs the installation behind the dialog as a sequence of states. setUp proposes a directory,
 * continuePressed checks the confirmed one, and startCopying tests the sources and starts the
 * timer, whose ticks call copyStep. An in-place upgrade repeats the search and the confirmation
 * for each entry before any copying. Files are first staged in pending_ and put in their places
 * together after the last entry, followed by the menu items. The flags copying_, busy_ and
 * finished_ keep button presses and ticks from entering a state twice.
 */
#include "install/Installation.h"

#include <cassert>

#include "install/FileCopy.h"
#include "install/InstalledCopySearch.h"
#include "install/SourceCheck.h"
#include "install/TargetCheck.h"

namespace installer {
namespace {

constexpr std::string_view kSearchingCaption = "PLEASE WAIT - Searching your hardrive";
// This caption and the next end in blanks because the program's title is appended to them.
constexpr std::string_view kFoundCaption = "UPGRADE installation:  ";
constexpr std::string_view kNotFoundCaption = "FIRST installation:  ";
constexpr std::string_view kNewDirectoryCaption = "UPGRADE installation:  new directory";
constexpr std::string_view kNewDirectory = "NEW\\";

constexpr std::string_view kProposedText =
    "The program will be installed to the directory listed below. If you want to install the program to a different "
    "directory than the one listed, change it now. Press Continue button to proceed or Exit Installation button to "
    "abort the Installer.";
constexpr std::string_view kFoundText =
    "The program is already installed on your computer in the directory listed below. If you want to replace the old "
    "version of the program press Continue button (your data WILL NOT BE overwritten) or Exit Installation button to "
    "abort the Installer";
constexpr std::string_view kNotFoundText =
    "The program has not been found on your computer. It will be installed to the directory listed below. Press "
    "Continue button to proceed or Exit Installation button to abort the Installer.";

constexpr int kFirstEntryPercent = 4;
constexpr int kFurtherEntryPercent = 10;

}  // namespace

int progressPercent(int done, int total) {
  assert(total > 0 && done >= 0 && "no progress without files");
  // Adding half the total rounds to the nearest percent: 1 of 3 gives 101 / 3 = 33, 2 of 3 gives
  // 201 / 3 = 67, 3 of 3 gives 100. A total of 0 would divide by zero, so callers must have at
  // least one file.
  return (done * 100 + total / 2) / total;
}

Installation::Installation(FileList& list, InstallMode mode, Machine& machine, ProgramManagerLink& link)
    : list_(list), mode_(mode), machine_(machine), link_(link) {}

// Covers a dialog closed without finish, as Exit Installation does during copying.
Installation::~Installation() { pending_.discard(machine_.files); }

void Installation::setUp(InstallView& view) {
  view.setProgress(0);
  switch (mode_) {
    case InstallMode::firstTime:
      view.setDirectoryText(list_.defaultDirectory);
      view.setMessageText(kProposedText);
      break;
    case InstallMode::upgradeToNewDirectory:
      // Joined without a separator, so the default directory must bring its own closing backslash:
      // "C:\APPS\" becomes "C:\APPS\NEW\".
      view.setDirectoryText(list_.defaultDirectory + std::string(kNewDirectory));
      view.setMessageText(kProposedText);
      view.setCaption(kNewDirectoryCaption);
      break;
    case InstallMode::upgradeInPlace:
      view.setCaption(kSearchingCaption);
      prepareForUpgrade(view, confirmEntry_);
      break;
  }
}

// Searches for one entry's installed copy and proposes its directory, or the default one if there
// is none. Callers show the searching caption first; both outcomes replace it.
void Installation::prepareForUpgrade(InstallView& view, int entry) {
  if (entry > list_.lastEntry()) return;
  ProgramEntry& e = list_.entries[static_cast<std::size_t>(entry)];
  if (auto found = findInstalledCopy(e.programFile, machine_)) {
    e.foundDirectory = std::move(*found);
    view.setDirectoryText(e.foundDirectory);
    view.setMessageText(kFoundText);
    view.setCaption(std::string(kFoundCaption) + e.programTitle);
  } else {
    view.setDirectoryText(list_.defaultDirectory + e.subdirectory);
    view.setMessageText(kNotFoundText);
    view.setCaption(std::string(kNotFoundCaption) + e.programTitle);
  }
  view.playSound(NoticeIcon::Stop);
}

void Installation::continuePressed(InstallView& view) {
  // The button can still be pressed during copying, and a second start would reset the progress
  // made.
  if (finished_ || copying_) return;
  const std::string text = view.directoryText();
  if (mode_ == InstallMode::upgradeInPlace && confirmEntry_ <= list_.lastEntry()) {
    ProgramEntry& e = list_.entries[static_cast<std::size_t>(confirmEntry_)];
    e.subdirectory = text;
    // In place only if the text is exactly the directory found; any edit, even of case, makes it a
    // different target. Both fields are set anew on each press, so a refused confirmation leaves
    // nothing stale.
    if (!e.foundDirectory.empty()) e.inPlace = text == e.foundDirectory;
  }

  const TargetCheck check = checkTarget(list_, mode_, confirmEntry_, text, machine_.drives, machine_.disk);
  if (check.problem == TargetProblem::AlreadyExists) {
    // Cancel leaves the dialog open for another directory.
    if (!view.confirm(targetAlert(check))) return;
  } else if (check.problem != TargetProblem::None) {
    view.show(targetAlert(check));
    finish(view, DialogEnd::Cancel);
    return;
  }

  // Each entry of an in-place upgrade has its own directory, confirmed in turn.
  if (mode_ == InstallMode::upgradeInPlace && ++confirmEntry_ <= list_.lastEntry()) {
    view.setCaption(kSearchingCaption);
    prepareForUpgrade(view, confirmEntry_);
    return;
  }
  // With two entries, the first press moves confirmEntry_ from 0 to 1 and asks again, and the
  // second arrives here. In an in-place upgrade the text is just the last entry's directory; the
  // others were kept in each entry's subdirectory.
  startCopying(view, text);
}

void Installation::startCopying(InstallView& view, const std::string& directory) {
  // A damaged or incomplete disk is found before the first old file is replaced.
  const FileCopy check = checkSources(list_, machine_, [&](int entry) {
    return entryTargetDirectory(list_, entry, mode_, directory);
  });
  if (check.failure != CopyFailure::None) {
    view.show(copyFailureAlert(check));
    finish(view, DialogEnd::Cancel);
    return;
  }
  copying_ = true;
  copyDirectory_ = directory;
  copyEntry_ = 0;
  // An empty list has no entry to enter; the first tick then finds copyEntry_ 0 above lastEntry()
  // -1 and cancels.
  if (list_.lastEntry() >= 0) enterEntry(view, copyEntry_);
  busy_ = false;
  view.startCopyTimer();
  view.setProgress(kFirstEntryPercent);
}

void Installation::enterEntry(InstallView& view, int entry) {
  view.setCaption(list_.entries[static_cast<std::size_t>(entry)].programTitle);
  copyEntry_ = entry;
  copyFileIndex_ = 0;
}

int Installation::nextEntryAfter(int entry) const { return entry < list_.lastEntry() ? entry + 1 : -1; }

// Does one step per tick. For an entry with n files, copyFileIndex_ 0 to n - 1 stages a file, n
// shows the full bar, and n + 1 moves on. Three files take five ticks: 33, 67 and 100 percent, the
// full bar again, then the next entry or the end.
void Installation::copyStep(InstallView& view) {
  if (busy_ || finished_ || !copying_) return;
  if (copyEntry_ > list_.lastEntry()) {
    finish(view, DialogEnd::Cancel);
    return;
  }
  // Message boxes below run a nested event loop in which further ticks arrive.
  busy_ = true;
  const ProgramEntry& e = list_.entries[static_cast<std::size_t>(copyEntry_)];
  const int n = static_cast<int>(e.files.size());
  if (copyFileIndex_ == n) {
    view.setProgress(100);  // the full bar stays for one tick
    ++copyFileIndex_;
  } else if (copyFileIndex_ > n) {
    if (const int next = nextEntryAfter(copyEntry_); next >= 0) {
      enterEntry(view, next);
      view.setProgress(kFurtherEntryPercent);
    } else {
      // Reached only when the files of all entries have been staged, so a failure while staging
      // comes before any placing.
      if (const FileCopy placed = pending_.placeAll(machine_.files); placed.failure != CopyFailure::None) {
        view.show(copyFailureAlert(placed));
        finish(view, DialogEnd::Cancel);
        return;
      }
      // The result is only stored: a failed menu item does not turn the end into Cancel. It is set
      // before finish so that it can be read once the dialog has ended.
      menuItemsMade_ = addToProgramManager(list_, mode_, copyDirectory_, link_, view);
      finish(view, DialogEnd::Ok);
      return;
    }
  } else {
    const std::string target = entryTargetDirectory(list_, copyEntry_, mode_, copyDirectory_);
    // copyFileIndex_ counts steps and is not itself an index into files; fileOfCopyStep translates
    // it.
    const FileCopy copy =
        stageListedFile(list_, copyEntry_, fileOfCopyStep(e, copyFileIndex_), target, machine_, pending_);
    // Every result except Failed counts as a finished step and advances the bar.
    if (copy.result == CopyResult::Failed) {
      view.show(copyFailureAlert(copy));
      finish(view, DialogEnd::Cancel);
      return;
    }
    ++copyFileIndex_;
    view.setProgress(progressPercent(copyFileIndex_, n));
  }
  busy_ = false;
}

void Installation::finish(InstallView& view, DialogEnd end) {
  // Set first, so that ticks or presses arriving while the dialog closes do nothing. The failure
  // paths of copyStep leave busy_ set and rely on this flag as well.
  finished_ = true;
  pending_.discard(machine_.files);
  view.endDialog(end);
}

}  // namespace installer
