// What the install dialog does, without the dialog: it proposes the target directory (or
// searches for the installation to upgrade), checks and creates the target when the user
// presses Continue, then writes one file per tick of its one-second timer while the
// progress bar grows, puts them all in place at the end, and registers the programs with
// the menu.
// The dialog shows what this object tells an InstallView.
#pragma once

#include <string>
#include <string_view>

#include "install/Alert.h"
#include "install/FileList.h"
#include "install/InstallMode.h"
#include "install/Machine.h"
#include "install/PendingFiles.h"
#include "install/ProgramManager.h"

namespace installer {

enum class DialogEnd { Ok, Cancel };

// The install dialog as the installation sees it.
class InstallView : public Alerts {
 public:
  virtual std::string directoryText() = 0;
  virtual void setDirectoryText(std::string_view text) = 0;
  virtual void setMessageText(std::string_view text) = 0;
  virtual void setCaption(std::string_view text) = 0;
  virtual void setProgress(int percent) = 0;
  // The sound of a message box icon, without a box.
  virtual void playSound(NoticeIcon icon) = 0;
  // Starts the one-second timer whose ticks call copyStep.
  virtual void startCopyTimer() = 0;
  virtual void endDialog(DialogEnd end) = 0;
};

class Installation {
 public:
  Installation(FileList& list, InstallMode mode, Machine& machine, ProgramManagerLink& link);
  // A dialog closed during the copy leaves none of the files written so far behind.
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // Fills the dialog when it opens.
  void setUp(InstallView& view);
  // The Continue button.
  void continuePressed(InstallView& view);
  // One tick of the copy timer.
  void copyStep(InstallView& view);

  int confirmEntry() const { return confirmEntry_; }
  // After the dialog ended with OK: every program that needed a menu item has one.
  bool menuItemsMade() const { return menuItemsMade_; }

 private:
  void prepareForUpgrade(InstallView& view, int entry);
  // Starts the timer; the files go below `directory`, what the box held at Continue.
  void startCopying(InstallView& view, const std::string& directory);
  // Makes `entry` the one being copied, from its first file.
  void enterEntry(InstallView& view, int entry);
  void finish(InstallView& view, DialogEnd end);
  int nextEntryAfter(int entry) const;

  FileList& list_;
  InstallMode mode_;
  Machine& machine_;
  ProgramManagerLink& link_;
  int confirmEntry_ = 0;
  int copyEntry_ = 0;
  int copyFileIndex_ = 0;
  bool busy_ = false;
  bool finished_ = false;
  bool copying_ = false;
  bool menuItemsMade_ = false;
  std::string copyDirectory_;
  PendingFiles pending_;
};

// Percent of `done` out of `total`, rounded to the nearest.
int progressPercent(int done, int total);

}  // namespace installer
