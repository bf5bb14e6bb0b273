#include "catalog/cli/ReadSession.h"

namespace catalog {

ReadSession::ReadSession(Console& console)
    : console_(console), notices_(console), fs_(*console.fs), session_(notices_, console.folder, fs_) {}

bool ReadSession::load(ReadScope scope) {
  const std::string& dataFile = session_.catalog().fileName();
  if (!fs_.exists(dataFile)) {
    tell(console_, "there is no catalogue here: " + dataFile + " does not exist");
    return false;
  }
  // Merging the records' values into the pick lists is most of a whole load's time, and
  // only the lists would show it.
  if (scope == ReadScope::Everything) session_.load();
  else session_.catalog().load();
  if (session_.catalog().leftFileUnread()) {
    tell(console_, dataFile + " could not be read; 'tomevox check' says what is wrong with it");
    return false;
  }
  return true;
}

}  // namespace catalog
