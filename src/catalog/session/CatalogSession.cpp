#include "catalog/session/CatalogSession.h"

#include <cstdio>

#include "catalog/journal/CatalogChange.h"
#include "catalog/journal/Recovery.h"
#include "catalog/lists/Filters.h"
#include "catalog/lists/ListValues.h"
#include "platform/base/RescueFolder.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr const char* kRescueProgram = "tomevox";

platform::Notice loadRefusedNotice(const std::string& openFile) {
  return {"The open catalogue could not be saved to " + platform::fromUtf8(openFile) +
              ", so no other file was loaded: its unsaved records would have been lost.\r"
              "Make room on the disk or allow writing to its folder, then choose Load again.",
          "ERROR", platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

}  // namespace

CatalogSession::CatalogSession(platform::NoticeSink& notices, std::string folder, platform::FileSystem& fs)
    : notices_(notices),
      folder_(std::move(folder)),
      fs_(fs),
      catalog_(notices, Sorting::Sorted, platform::CaseMode::Insensitive, fs,
               pathInFolder(folder_, CatalogFile::defaultFileName())) {}

CatalogSession::~CatalogSession() = default;

bool CatalogSession::lockDataFile() { return lock_.lock(catalog_.fileName(), notices_); }

void CatalogSession::load() {
  hidden_.restoreHidden(catalog_);
  loadColorScheme(colours_, pathOf(kColorFileName), fs_);
  lists_.load(folder_, fs_);
  catalog_.load();
  // A file that could not be read leaves an empty catalogue under the same name; the
  // catalogue keeps the unread file's bytes aside before it first saves over it.
  if (catalog_.status() != FileStatus::Usable) catalog_.startEmpty();
  resetSearch(search_);
  mergeListValues();
}

bool CatalogSession::save() {
  hidden_.restoreHidden(catalog_);
  catalog_.save();
  return catalog_.status() == FileStatus::Usable;
}

bool CatalogSession::saveEverything() {
  saveColorScheme(colours_, pathOf(kColorFileName), fs_);
  const bool listsSaved = lists_.save(folder_, fs_);
  const bool catalogueSaved = save();
  if (!catalogueSaved || !listsSaved || kept_.count() > 0) {
    rescue({.catalogue = !catalogueSaved, .lists = !catalogueSaved || !listsSaved});
  }
  // Until the files hold the session, its journal is the surest copy of its changes.
  if (catalogueSaved && listsSaved) endJournal();
  return catalogueSaved;
}

bool CatalogSession::rescue(RescueWhat what) {
  const std::string folder = platform::makeRescueFolder(kRescueProgram);
  if (folder.empty()) {
    notices_.notify(notRescuedNotice());
    return false;
  }
  // The lists are kept as well as can be; the records are what the notice is about.
  if (what.lists) (void)lists_.saveCopyIn(folder, fs_);
  const RescueCatalogue catalogue = what.catalogue ? RescueCatalogue::Include : RescueCatalogue::Leave;
  const bool kept = writeRescueFiles(folder, catalog_, catalogue, kept_, fs_);
  notices_.notify(kept ? rescuedNotice(folder) : notRescuedNotice());
  return kept;
}

LoadAnother CatalogSession::loadAnother(const std::string& name) {
  if (!lock_.lock(platform::absolutePath(name), notices_)) return LoadAnother::HeldElsewhere;
  (void)save();
  // The catalogue in memory is the only copy of what could not be written: keep it.
  if (catalog_.status() != FileStatus::Usable && !catalog_.isSafeToDrop()) {
    (void)lock_.lock(catalog_.fileName(), notices_);
    notices_.notify(loadRefusedNotice(catalog_.fileName()));
    return LoadAnother::KeptOpen;
  }
  // The records are saved; the lists and colours wait for the end, and the next journal
  // keeps what changed in them.
  if (journal_) listFiles_ = journal_->baseline();
  endJournal();
  catalog_.destroy();
  catalog_.loadFrom(name);
  if (catalog_.status() != FileStatus::Usable) catalog_.startEmpty();
  (void)lock_.lock(catalog_.fileName(), notices_);  // back on the previous file when that one failed
  catalog_.setLetter('A');
  mergeListValues();
  return LoadAnother::Loaded;
}

void CatalogSession::mergeListValues() {
  const MergeOutcome outcome = catalog::mergeListValues(catalog_, lists_);
  for (const ListKind kind : kListKinds)
    if (outcome.refused[slotOf(kind)] > 0) notices_.notify(listFullNotice(kind));
}

void CatalogSession::hideFilteredAgain() {
  if (hidden_.active()) hidden_.hideFiltered(catalog_, FilterSet(lists_));
}

std::unique_ptr<CatalogRecord> CatalogSession::takeRecord(int index) {
  std::unique_ptr<CatalogRecord> taken = catalog_.takeRecord(index);
  if (taken) out_.push_back(taken.get());
  return taken;
}

std::unique_ptr<CatalogRecord> CatalogSession::fileRecord(std::unique_ptr<CatalogRecord> record) {
  const CatalogRecord* filing = record.get();
  std::unique_ptr<CatalogRecord> refused = catalog_.addRecord(std::move(record));
  // A record its full letter refuses stays with the caller, still out.
  if (!refused) std::erase(out_, filing);
  journalChange();
  return refused;
}

void CatalogSession::discardRecord(std::unique_ptr<CatalogRecord> record) {
  std::erase(out_, record.get());
  record.reset();
  journalChange();
}

void CatalogSession::deleteRecord(int index) {
  catalog_.takeRecord(index).reset();
  journalChange();
}

void CatalogSession::copyRecord(const CatalogRecord& record) { catalog_.setCopiedRecord(record.copy()); }

void CatalogSession::keepForRescue(std::unique_ptr<CatalogRecord> record) {
  // Only a titled record could have been filed; one without a title is not a record.
  if (CatalogFile::isValidRecord(record.get())) kept_.keep(std::move(record));
}

bool CatalogSession::addPickValue(ListKind kind, std::string_view text) {
  const bool added = lists_.add(kind, text);
  journalChange();
  return added;
}

void CatalogSession::replacePickItems(const ListItems& items) {
  for (const ListKind kind : kListKinds) lists_.replaceItems(kind, items[slotOf(kind)]);
  journalChange();
}

void CatalogSession::dropFromFilter(ListKind kind, std::string_view text) { lists_.list(kind).selected.remove(text); }

void CatalogSession::applyFilter(const FilterSelections& selections) {
  for (const ListKind kind : kListKinds) lists_.list(kind).selected = selections[slotOf(kind)];
  hidden_.hideFiltered(catalog_, FilterSet(lists_));
}

void CatalogSession::setColours(const ColorScheme& colours) {
  colours_ = colours;
  journalChange();
}

void CatalogSession::adoptPrintOptions(const ReportOptions& options) {
  print_.options = options;
  print_.portrait = options.isSet(kPortraitWord);
  catalog_.setPrintFieldSet(options.fieldSet());
}

ImportOutcome CatalogSession::importRecords(TextSource& source, const TextTransferOptions& options,
                                            platform::Progress& progress) {
  return importRecords(source, options, positionalPlan(options), progress);
}

ImportOutcome CatalogSession::importRecords(TextSource& source, const TextTransferOptions& options,
                                            const ColumnPlan& plan, platform::Progress& progress,
                                            LeftOverLines* leftOver) {
  const ImportOutcome outcome = importText(source, catalog_, options, plan, progress, leftOver);
  if (outcome.status == ImportStatus::Imported && outcome.added > 0) {
    mergeListValues();
    // Imported records that fail the applied filter are hidden like the rest.
    hideFilteredAgain();
  }
  journalChange();
  return outcome;
}

void CatalogSession::takeUpLastSession(const std::function<bool(const std::string& question)>& apply) {
  const JournalBaseline listFilesHold = listFiles_ ? std::move(*listFiles_) : currentBaseline(lists_, colours_);
  const bool afterLoad = listFiles_.has_value();
  listFiles_.reset();
  journal_.reset();
  const std::string& file = catalog_.fileName();
  if (!lock_.holds(file)) return;
  FoundJournal found = findJournal(file, fs_);
  // What of the lists and colours the new journal holds already; after a Load the changes
  // made before it are in none, and go in again.
  JournalBaseline journaled = listFilesHold;
  std::vector<std::string> kept;
  if (found.kind == FoundJournal::Kind::Unusable) {
    const std::string aside = setJournalAside(file, fs_);
    std::fprintf(stderr, "tomevox: a journal of another data file was kept as %s\n", aside.c_str());
  } else if (found.kind == FoundJournal::Kind::Changes && (!found.changes.empty() || found.unreadable > 0)) {
    if (apply(recoveryQuestion(static_cast<int>(found.changes.size()), found.unreadable))) {
      replay(found.changes);
      if (!afterLoad) journaled = currentBaseline(lists_, colours_);
      kept = std::move(found.changes);
    } else {
      rescueLastSession(found.changes);
    }
  }
  journal_ = std::make_unique<SessionJournal>(catalog_, lists_, colours_, std::move(kept), listFilesHold,
                                              std::move(journaled), fs_);
}

void CatalogSession::replay(std::span<const std::string> changes) {
  const char current = catalog_.currentLetter();
  for (const std::string& stored : changes) {
    const std::optional<CatalogChange> change = decodeChange(stored);
    if (!change) continue;
    for (const std::string& removed : change->removed) {
      const std::unique_ptr<CatalogRecord> record = recordFromStored(removed);
      if (!record) continue;
      catalog_.setLetter(letterOf(*record));
      const int index = indexOfStored(catalog_.current(), removed);
      if (index >= 0) deleteRecord(index);
    }
    for (const std::string& filed : change->filed) {
      if (std::unique_ptr<CatalogRecord> refused = fileRecord(recordFromStored(filed))) keepForRescue(std::move(refused));
    }
    ListItems items;
    bool removedItems = false;
    for (const ListKind kind : kListKinds) {
      const ListChange& list = change->lists[static_cast<std::size_t>(slotOf(kind))];
      for (const std::string& text : list.added) (void)addPickValue(kind, text);
      items[slotOf(kind)] = lists_.list(kind).items;
      for (const std::string& text : list.removed) removedItems = items[slotOf(kind)].remove(text) || removedItems;
    }
    if (removedItems) replacePickItems(items);
    if (change->colours) setColours(*change->colours);
  }
  catalog_.setLetter(current);
}

void CatalogSession::rescueLastSession(std::span<const std::string> changes) {
  const PickLists lists = lists_;
  const ColorScheme colours = colours_;
  replay(changes);
  // What could not be kept in a folder stays in the journal, under a name no session uses.
  if (rescue({.catalogue = true, .lists = true})) removeJournal(catalog_.fileName(), fs_);
  else (void)setJournalAside(catalog_.fileName(), fs_);
  catalog_.load();
  if (catalog_.status() != FileStatus::Usable) catalog_.startEmpty();
  lists_ = lists;
  colours_ = colours;
}

void CatalogSession::journalChange() {
  if (journal_) journal_->commit(out_);
}

void CatalogSession::endJournal() {
  if (journal_) journal_->discard();
  journal_.reset();
  out_.clear();
}

}  // namespace catalog
