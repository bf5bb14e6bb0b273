/*
 * Gathers what happens between two commits and writes the net result as one encoded change. The
 * catalogue reports records through recordTaken and recordFiled, which only collect; commit()
 * cancels equal pairs, compares the lists and colours with their state at the previous commit, and
 * appends if something is left. The file is made with the first append, or at construction when
 * there are kept changes. After one failure to create or append, nothing more is written for the
 * session. The catalogue, lists and colours are held by reference and must outlive this object.
 */
#include "catalog/journal/SessionJournal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "catalog/journal/CatalogChange.h"
#include "catalog/journal/Recovery.h"

namespace catalog {
namespace {

// Which texts joined and left a sorted list between `before` and `now`.
ListChange differenceOf(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  // Both lists must be sorted by std::string's own order, which set_difference relies on. From {A,
  // B} to {B, C}, C is added and A is removed.
  ListChange change;
  std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(change.added));
  std::set_difference(before.begin(), before.end(), now.begin(), now.end(), std::back_inserter(change.removed));
  return change;
}

// Takes one equal text out of `texts`; false when there is none.
bool takeEqual(std::vector<std::string>& texts, const std::string& text) {
  // Only one copy goes, so equal records are counted: two taken out and one filed again leaves one
  // removal.
  const auto found = std::find(texts.begin(), texts.end(), text);
  if (found == texts.end()) return false;
  texts.erase(found);
  return true;
}

}  // namespace

std::string journalFileOf(const std::string& dataFile) {
  // "books/DATA.dat" gives "books/.DATA.dat.journal"; a bare "DATA.dat" gives no "./" in front.
  const std::string directory = platform::directoryOf(dataFile);
  return (directory == "." ? std::string() : directory + "/") + "." + platform::baseNameOf(dataFile) + ".journal";
}

std::string journalKeyOf(const std::string& dataFile) {
  struct stat info {};
  // A fixed text, so a journal begun before the first save still matches while there is no data
  // file.
  if (::stat(dataFile.c_str(), &info) != 0) return "no data file";
  // The nanoseconds are not padded: 5 seconds and 40 nanoseconds read "5.40". The text serves only
  // to be compared for equality.
  return "size " + std::to_string(info.st_size) + " modified " + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

JournalBaseline currentBaseline(const PickLists& lists, const ColorScheme& colours) {
  JournalBaseline now;
  for (const ListKind kind : kListKinds) now.lists[static_cast<std::size_t>(slotOf(kind))] = lists.list(kind).items.texts();
  now.colours = colours;
  return now;
}

// Both baselines are what memory holds now, so the commit at construction finds no difference to
// write.
SessionJournal::SessionJournal(CatalogFile& catalog, const PickLists& lists, const ColorScheme& colours,
                               std::vector<std::string> kept, platform::FileSystem& fs)
    : SessionJournal(catalog, lists, colours, std::move(kept), currentBaseline(lists, colours),
                     currentBaseline(lists, colours), fs) {}

SessionJournal::SessionJournal(CatalogFile& catalog, const PickLists& lists, const ColorScheme& colours,
                               std::vector<std::string> kept, JournalBaseline filesHold, JournalBaseline journaled,
                               platform::FileSystem& fs)
    : catalog_(catalog),
      lists_(lists),
      colours_(colours),
      fs_(fs),
      path_(journalFileOf(catalog.fileName())),
      key_(journalKeyOf(catalog.fileName())),
      kept_(std::move(kept)),
      committed_(std::move(journaled)),
      baseline_(std::move(filesHold)) {
  // The replayed changes are only in memory until the journal holds them again.
  if (!kept_.empty()) (void)open();
  // Nothing has been taken or filed yet, so this commit can write only the difference between
  // `journaled` and memory. Replayed records must already be in the catalogue by now; filed later,
  // they would be journaled a second time.
  catalog_.setObserver(this);
  commit();
}

SessionJournal::~SessionJournal() { catalog_.setObserver(nullptr); }

void SessionJournal::recordFiled(const CatalogRecord& record) { filed_.emplace_back(record.storedFields()); }

// The pointer is only compared with `heldOutside`, never followed, since the record may be
// destroyed before the commit. The copied fields are what gets written.
void SessionJournal::recordTaken(const CatalogRecord& record) {
  taken_.push_back({&record, std::string(record.storedFields())});
}

void SessionJournal::commit(std::span<const CatalogRecord* const> heldOutside) {
  CatalogChange change;
  std::vector<Taken> stillOut;
  for (Taken& taken : taken_) {
    const bool out = std::find(heldOutside.begin(), heldOutside.end(), taken.object) != heldOutside.end();
    if (out) stillOut.push_back(std::move(taken));
    else change.removed.push_back(std::move(taken.fields));
  }
  // Entries still held wait for a later commit. If the record is filed again unchanged by then,
  // the pair cancels and nothing is written.
  taken_ = std::move(stillOut);
  // A record taken out and filed again unchanged (a page written back, an edit cancelled)
  // is no change.
  for (std::string& filed : filed_)
    if (!takeEqual(change.removed, filed)) change.filed.push_back(std::move(filed));
  filed_.clear();
  for (const ListKind kind : kListKinds) {
    const std::size_t slot = static_cast<std::size_t>(slotOf(kind));
    const std::vector<std::string>& now = lists_.list(kind).items.texts();
    if (now == committed_.lists[slot]) continue;
    // Must come before committed_ is overwritten, because the difference is counted from the old
    // texts.
    change.lists[slot] = differenceOf(committed_.lists[slot], now);
    committed_.lists[slot] = now;
  }
  if (colours_ != committed_.colours) {
    committed_.colours = colours_;
    change.colours = committed_.colours;
  }
  if (!change.empty()) append(encodeChange(change));
}

bool SessionJournal::open() {
  // The kept changes go in as the file is created, so they stand before any new one. Once failed_
  // is set, creation is not tried again.
  if (!writer_ && !failed_) writer_ = platform::JournalWriter::create(path_, key_, kept_, fs_);
  if (!writer_) giveUp();
  return writer_ != nullptr;
}

void SessionJournal::append(const std::string& change) {
  // failed_ is tested first: after a failed append the writer still exists, and open() alone would
  // return true.
  if (failed_ || !open()) return;
  if (!writer_->append(change)) giveUp();
}

void SessionJournal::giveUp() {
  if (failed_) return;
  failed_ = true;
  // The session goes on; its changes reach the disk with the end's save as ever.
  std::fprintf(stderr, "tomevox: the session's changes cannot be kept in %s as they are made\n", path_.c_str());
}

void SessionJournal::discard() {
  // A session that changed nothing made no journal: nothing to remove, no directory to sync.
  const bool made = writer_ != nullptr || fs_.exists(path_);
  // `made` is worked out before this reset, which clears the pointer it looks at. The writer is
  // let go before its file is removed.
  writer_.reset();
  if (made) removeJournal(catalog_.fileName(), fs_);
}

}  // namespace catalog
