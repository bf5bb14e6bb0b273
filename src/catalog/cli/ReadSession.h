// The catalogue session of a subcommand that only reads: loaded through a file system
// that refuses every write, so nothing it does (not even keeping a damaged list aside)
// changes a file. A data file that could not be read is an error, not an empty catalogue.
#pragma once

#include <memory>

#include "catalog/cli/Console.h"
#include "catalog/session/CatalogSession.h"
#include "platform/base/ReadOnlyFileSystem.h"

namespace catalog {

// What a subcommand reads: the records alone (their text and counts need nothing else), or
// everything the window loads (a report heads its groups with the pick lists' items).
enum class ReadScope { Records, Everything };

class ReadSession {
 public:
  explicit ReadSession(Console& console);
  // Loads the catalogue; false, having said why, when its data file is missing or unreadable.
  [[nodiscard]] bool load(ReadScope scope);
  CatalogSession& session() { return session_; }

 private:
  Console& console_;
  ConsoleNotices notices_;
  platform::ReadOnlyFileSystem fs_;
  CatalogSession session_;
};

}  // namespace catalog
