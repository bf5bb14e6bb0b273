/*
 * Translates between drive letters and host folders through one table, folders_. Its keys are
 * upper-case letters, and its folders carry no trailing slash apart from "/" itself; map sees to
 * both, and the lookups rely on them. Translation works on text alone and does not ask the file
 * system whether a path exists.
 */
#include "install/DriveMap.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/base/AsciiCase.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

bool isDriveLetter(char c) {
  const unsigned char u = platform::upperAscii(static_cast<unsigned char>(c));
  return u >= 'A' && u <= 'Z';
}

std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string homeFolder() {
  // A relative or empty HOME is passed over, as a drive has to stand for an absolute folder.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

DriveMap DriveMap::fromEnvironment() {
  DriveMap drives;
  // Mapped first, so that a "C=/..." item in the setting replaces it.
  drives.map('C', homeFolder());
  const char* setting = std::getenv("TOMEVOX_DRIVES");
  std::string_view rest = setting ? setting : "";
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view item = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Items without this form are skipped silently; of several for the same letter, the last one
    // wins.
    if (item.size() >= 3 && isDriveLetter(item[0]) && item[1] == '=' && item[2] == '/')
      drives.map(item[0], std::string(item.substr(2)));
  }
  return drives;
}

void DriveMap::map(char letter, std::string folder) {
  folders_[static_cast<char>(platform::upperAscii(static_cast<unsigned char>(letter)))] =
      withoutTrailingSlashes(std::move(folder));
}

std::optional<std::string> DriveMap::folderOf(char letter) const {
  const auto it = folders_.find(static_cast<char>(platform::upperAscii(static_cast<unsigned char>(letter))));
  if (it == folders_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> DriveMap::hostPath(std::string_view dosPath) const {
  if (dosPath.size() < 2 || dosPath[1] != ':') return std::nullopt;
  auto folder = folderOf(dosPath[0]);
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  // With C: on /srv/dos, "C:\A\..\B\" collects A, drops it, collects B and gives "/srv/dos/B". A
  // path without a backslash after the colon is read from the drive's root as well.
  std::string_view rest = dosPath.substr(2);
  while (!rest.empty()) {
    const auto end = rest.find('\\');
    const std::string_view name = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    // A slash would split the name into several host folders; a zero byte ends a C path.
    if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return std::nullopt;
    names.push_back(platform::toUtf8(name));
  }
  std::string path = *folder;
  for (const auto& name : names) {
    if (path.back() != '/') path += '/';
    path += name;
  }
  return path;
}

std::optional<char> DriveMap::driveOf(std::string_view hostPath) const {
  std::optional<char> best;
  std::size_t bestLength = 0;
  for (const auto& [letter, folder] : folders_) {
    // The slash test keeps "/srv/dosx" out of "/srv/dos". The root needs its own case, since its
    // slash is the folder's last character and not the one after it.
    const bool inside = hostPath == folder || folder == "/" ||
                        (hostPath.starts_with(folder) && hostPath.size() > folder.size() &&
                         hostPath[folder.size()] == '/');
    // Letters come in ascending order and only a longer folder replaces the best, so of two
    // letters with the same folder the first one wins.
    if (inside && (!best || folder.size() > bestLength)) {
      best = letter;
      bestLength = folder.size();
    }
  }
  return best;
}

std::string withBackslash(std::string_view dosPath) {
  std::string path(dosPath);
  if (!path.ends_with('\\')) path += '\\';
  return path;
}

}  // namespace installer
