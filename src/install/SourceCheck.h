// Checking the whole distribution before anything is replaced: every listed file is there,
// a compressed one has a sound header and expands to the length it states, and its
// expanded content has the SHA-256 that the checksum list beside FILES.DAT gives for it
// (when the distribution has that list and it names the file). A damaged disk is found before the first old
// file is touched, so the installation that is there stays exactly as it was.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "install/FileCopy.h"
#include "install/FileList.h"
#include "install/Machine.h"

namespace installer {

inline constexpr std::string_view kChecksumListName = "FILES.SHA";

// Listed name -> SHA-256 hex of its expanded content.
using Checksums = std::map<std::string, std::string, std::less<>>;

// Reads lines "HEX  NAME" (sha256sum's form, CR LF or LF); nothing when a line is not of
// that form, so that a damaged list is never taken for a list without the file.
[[nodiscard]] std::optional<Checksums> parseChecksumList(std::string_view text);

// The DOS directory (ending with '\') entry `entry`'s files go to.
using TargetDirectoryOf = std::function<std::string(int entry)>;

// The first listed file that cannot be installed as it is, with why (Missing or Damaged)
// and, when its name is known, the file it would have become; failure None when every
// file is sound. A checksum list that is there but unreadable counts as damaged itself.
[[nodiscard]] FileCopy checkSources(const FileList& list, Machine& machine, const TargetDirectoryOf& targetOf);

}  // namespace installer
