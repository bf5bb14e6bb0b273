// The files of an installation that are written but not yet in place. Each new file waits
// under a hidden name beside the one it replaces; only when every file of the installation
// is written do they all take their places, and if one of them cannot, those already moved
// go back, so the installation that was there stays exactly as it was.
#pragma once

#include <string>
#include <vector>

#include "install/FileCopy.h"
#include "platform/base/FileSystem.h"

namespace installer {

struct PendingFile {
  std::string staged;      // host path of the written file, beside `target`
  std::string target;      // host path it is to take
  std::string dosTarget;   // the same in DOS form, for the box that names it
  std::string backupName;  // when set, the name (in the same directory) the replaced file keeps
};

// The hidden name a new file is written under before it takes the place of `target`.
std::string stagedNameOf(const std::string& target);

class PendingFiles {
 public:
  void add(PendingFile file) { files_.push_back(std::move(file)); }
  bool empty() const { return files_.empty(); }

  // Moves every file into its place, or none: failure None when they all are, else the
  // file that could not be placed and why, with every target as it was before.
  [[nodiscard]] FileCopy placeAll(platform::FileSystem& files);
  // Removes the files that were written but never placed.
  void discard(platform::FileSystem& files);

 private:
  std::vector<PendingFile> files_;
};

}  // namespace installer
