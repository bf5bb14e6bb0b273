/*
 * Runs text export and import from the user's choices to the closing message. Each command asks
 * for options, then a file name, and passes both to exportCatalog or importCatalog, which report
 * the result in message boxes. An import reads one source up to three times: for column names, for
 * the preview when there are names, and for the records. That works because the first two passes
 * leave the source at its start. Lines that gave no record are gathered during the last pass and
 * offered as a file at the end.
 */
#include "catalog/textio/TextTransferCommands.h"

#include <optional>

#include "catalog/data/ProgramFiles.h"
#include "catalog/textio/ExportImportDialog.h"
#include "catalog/textio/ImportPreviewDialog.h"
#include "catalog/textio/LeftOverLines.h"
#include "catalog/textio/RememberedMappings.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/TextImport.h"
#include "platform/base/FileSystem.h"
#include "platform/base/NotRegularFileText.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressBox.h"

namespace catalog {
namespace {

using namespace platform::ui;

constexpr const char* kPattern = "*.txt";
constexpr const char* kReadFailed = "Import Failed! The file could not be read to its end; nothing was added.";
// Up to this many lines that did not come in are told, not offered as a file.
constexpr std::size_t kHandful = 5;

void inform(Window& owner, const std::string& text) { messageBox(&owner, text, "Information", MB_OK | MB_ICONINFORMATION); }
void fail(Window& owner, const char* text) { messageBox(&owner, text, "Error", MB_OK | MB_ICONSTOP); }

}  // namespace

bool exportCatalog(const std::string& fileName, const CatalogFile& catalog, const TextTransferOptions& options,
                   Window& owner) {
  // Comes before the overwrite question, so the user is not asked to confirm replacing a file that
  // is refused anyway.
  if (isProgramFile(fileName, catalog.fileName())) {
    messageBox(&owner, kOwnFileText, "ERROR", MB_OK | MB_ICONSTOP);
    return false;
  }
  if (platform::FileSystem::host().exists(fileName) &&
      messageBox(nullptr, "File Exists. Overwrite?", "Warning", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return false;
  ExportOutcome outcome;
  {
    // The inner scope ends the progress box before the outcome is shown in a message box; the
    // outcome is declared outside to outlive it.
    ProgressBox progress(&owner, "Export", "Writing the records ...");
    outcome = exportText(fileName, catalog, options, progress);
  }
  switch (outcome.status) {
    case ExportStatus::Written:
      inform(owner, exportCompletedText(outcome.changedFields, standInOf(options)));
      return true;
    case ExportStatus::Cancelled:
      return false;
    case ExportStatus::Failed:
      fail(owner, "Export Failed! The file could not be written.");
      return false;
  }
  return false;
}

namespace {

// Shows the preview of a file read by column names; the mapping accepted, or nothing
// when the user cancelled or the file could not be read.
std::optional<ImportMapping> previewMapping(Window& owner, TextSource& source, const TextTransferOptions& options,
                                            std::vector<std::string> names, const RememberedMappings& remembered) {
  ImportMapping mapping(std::move(names), options);
  // Fields remembered for these same names take the place of the mapping the constructor made;
  // when none are found, that one stands.
  if (const auto fields = remembered.find(mapping.names())) (void)mapping.use(*fields);
  ImportPreview preview;
  {
    ProgressBox progress(&owner, "Import", "Reading the file ...");
    preview = previewText(source, options, mapping.plan(), ImportPreviewState::kShownRecords, progress);
  }
  // A failed read is told here, a cancel needs no message, and both end without a mapping.
  if (preview.status == ImportStatus::ReadFailed) fail(owner, kReadFailed);
  if (preview.status != ImportStatus::Imported) return std::nullopt;
  ImportPreviewState state(std::move(mapping), std::move(preview), options);
  ImportPreviewDialog dialog(owner, state);
  if (dialog.execute() != IDOK) return std::nullopt;
  // The mapping was moved into the state, so the accepted one, with the user's changes, is taken
  // from there.
  return state.mapping();
}

// Offers to write the lines that did not come in beside the imported file.
void offerLeftOvers(Window& owner, const LeftOverLines& leftOver, const std::string& fileName) {
  // Five lines make no offer, six do.
  if (leftOver.count() <= kHandful) return;
  const std::string path = leftOverPathFor(fileName);
  // For "/a/b.txt" rfind gives 2, so the name starts at 3: "b.txt". Without a slash, npos + 1
  // wraps to 0 and the whole path is the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  std::string question = countOf(leftOver.count(), "line was", "lines were") + " not imported. Write them to \"" + name +
                         "\" beside the file, to fix them and import them again?";
  if (platform::FileSystem::host().exists(path)) question += "\rThe file of that name is replaced.";
  if (messageBox(&owner, question, "Question", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  if (!leftOver.writeTo(path)) fail(owner, ("The lines could not be written to \"" + name + "\".").c_str());
}

}  // namespace

bool importCatalog(const std::string& fileName, CatalogSession& open, const TextTransferOptions& options,
                   Window& owner, const std::function<void()>& recordsAdded) {
  std::unique_ptr<TextSource> source = openTextFile(fileName);
  if (!source) {
    // A null source doesn't tell why the open failed, so the path is looked at again to give a
    // special file its own message.
    if (platform::FileSystem::host().isSpecialFile(fileName))
      fail(owner, platform::notARegularFileText("Import Failed! ", fileName).c_str());
    else
      fail(owner, "Import Failed! Text file in the wrong format.");
    return false;
  }
  // Reading by position holds unless the first line turns out to name the columns.
  ColumnPlan plan = positionalPlan(options);
  const std::string mappingsPath = open.pathOf(kRememberedMappingsFile);
  RememberedMappings remembered = RememberedMappings::load(mappingsPath);
  std::optional<ImportMapping> mapping;
  if (auto names = readColumnNames(*source, options)) {
    mapping = previewMapping(owner, *source, options, std::move(*names), remembered);
    // previewMapping has already reported a failed read, so nothing more is said here.
    if (!mapping) return false;
    plan = mapping->plan();
  }
  LeftOverLines leftOver;
  ImportOutcome outcome;
  {
    ProgressBox progress(&owner, "Import", "Reading the records ...");
    outcome = open.importRecords(*source, options, plan, progress, &leftOver);
  }
  // The file is closed before any message box waits for the user and before left-over lines are
  // written beside it.
  source.reset();
  switch (outcome.status) {
    case ImportStatus::Imported:
      // Only a completed import by name updates the remembered mappings; a cancelled or failed one
      // leaves them as they were.
      if (mapping) {
        remembered.remember(mapping->names(), mapping->fields());
        // A mapping that could not be kept only means the guess comes back next time.
        (void)remembered.save(mappingsPath);
      }
      // An import can complete with nothing added, for example when every record's letter was
      // full; the completion message still follows.
      if (outcome.added > 0) recordsAdded();
      inform(owner, importCompletedText(outcome));
      offerLeftOvers(owner, leftOver, fileName);
      return true;
    case ImportStatus::Cancelled:
      return false;
    case ImportStatus::ReadFailed:
      fail(owner, kReadFailed);
      return false;
  }
  return false;
}

void exportCommand(Window& owner, CatalogSession& open) {
  const std::optional<TextTransferOptions> options = askTextTransferOptions(owner);
  if (!options) return;
  // Kept before the file is chosen, so the options last even when the file dialog is cancelled.
  open.setTransferOptions(*options);
  const std::optional<std::string> name = saveFileDialog(&owner, "Export To File", kPattern);
  if (!name) return;
  (void)exportCatalog(*name, open.catalog(), *options, owner);
}

void importCommand(Window& owner, CatalogSession& open, const std::function<void()>& recordsAdded) {
  const std::optional<TextTransferOptions> options = askTextTransferOptions(owner);
  if (!options) return;
  // As for export, cancelling the file dialog doesn't undo the new options.
  open.setTransferOptions(*options);
  const std::optional<std::string> name = openFileDialog(&owner, kPattern, "Import From File");
  if (!name) return;
  (void)importCatalog(*name, open, *options, owner, recordsAdded);
}

}  // namespace catalog
