// A fresh folder under the system's temporary directory for one test, removed with
// everything in it when the test ends, plus small helpers to fill and read it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace installer::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // `relative` below the folder.
  std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

 private:
  std::string path_;
};

// Writes `bytes` to `path`, making missing parent folders.
void writeFile(const std::string& path, std::string_view bytes);
// The bytes of `path`; empty when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace installer::testing
