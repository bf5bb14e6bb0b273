#include "catalog/session/CatalogSession.h"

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

bool CatalogSession::lockDataFile() { return lock_.lock(catalog_.fileName()); }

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
  return catalogueSaved;
}

void CatalogSession::rescue(RescueWhat what) {
  const std::string folder = platform::makeRescueFolder(kRescueProgram);
  if (folder.empty()) {
    notices_.notify(notRescuedNotice());
    return;
  }
  // The lists are kept as well as can be; the records are what the notice is about.
  if (what.lists) (void)lists_.saveCopyIn(folder, fs_);
  const RescueCatalogue catalogue = what.catalogue ? RescueCatalogue::Include : RescueCatalogue::Leave;
  const bool kept = writeRescueFiles(folder, catalog_, catalogue, kept_, fs_);
  notices_.notify(kept ? rescuedNotice(folder) : notRescuedNotice());
}

LoadAnother CatalogSession::loadAnother(const std::string& name) {
  if (!lock_.lock(platform::absolutePath(name))) return LoadAnother::HeldElsewhere;
  (void)save();
  // The catalogue in memory is the only copy of what could not be written: keep it.
  if (catalog_.status() != FileStatus::Usable && !catalog_.isSafeToDrop()) {
    (void)lock_.lock(catalog_.fileName());
    notices_.notify(loadRefusedNotice(catalog_.fileName()));
    return LoadAnother::KeptOpen;
  }
  catalog_.destroy();
  catalog_.loadFrom(name);
  if (catalog_.status() != FileStatus::Usable) catalog_.startEmpty();
  (void)lock_.lock(catalog_.fileName());  // back on the previous file when that one failed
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

std::unique_ptr<CatalogRecord> CatalogSession::takeRecord(int index) { return catalog_.takeRecord(index); }

std::unique_ptr<CatalogRecord> CatalogSession::fileRecord(std::unique_ptr<CatalogRecord> record) {
  return catalog_.addRecord(std::move(record));
}

void CatalogSession::discardRecord(std::unique_ptr<CatalogRecord> record) { record.reset(); }

void CatalogSession::deleteRecord(int index) { catalog_.takeRecord(index).reset(); }

void CatalogSession::copyRecord(const CatalogRecord& record) { catalog_.setCopiedRecord(record.copy()); }

void CatalogSession::keepForRescue(std::unique_ptr<CatalogRecord> record) {
  // Only a titled record could have been filed; one without a title is not a record.
  if (CatalogFile::isValidRecord(record.get())) kept_.keep(std::move(record));
}

bool CatalogSession::addPickValue(ListKind kind, std::string_view text) { return lists_.add(kind, text); }

void CatalogSession::replacePickItems(const ListItems& items) {
  for (const ListKind kind : kListKinds) lists_.replaceItems(kind, items[slotOf(kind)]);
}

void CatalogSession::dropFromFilter(ListKind kind, std::string_view text) { lists_.list(kind).selected.remove(text); }

void CatalogSession::applyFilter(const FilterSelections& selections) {
  for (const ListKind kind : kListKinds) lists_.list(kind).selected = selections[slotOf(kind)];
  hidden_.hideFiltered(catalog_, FilterSet(lists_));
}

void CatalogSession::setColours(const ColorScheme& colours) { colours_ = colours; }

void CatalogSession::adoptPrintOptions(const ReportOptions& options) {
  print_.options = options;
  print_.portrait = options.isSet(kPortraitWord);
  catalog_.setPrintFieldSet(options.fieldSet());
}

ImportOutcome CatalogSession::importRecords(TextSource& source, const TextTransferOptions& options,
                                            platform::Progress& progress) {
  const ImportOutcome outcome = importText(source, catalog_, options, progress);
  if (outcome.status == ImportStatus::Imported && outcome.added > 0) {
    mergeListValues();
    // Imported records that fail the applied filter are hidden like the rest.
    hideFilteredAgain();
  }
  return outcome;
}

}  // namespace catalog
