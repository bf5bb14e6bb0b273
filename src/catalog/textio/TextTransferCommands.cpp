#include "catalog/textio/TextTransferCommands.h"

#include <optional>

#include "catalog/textio/ExportImportDialog.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/TextImport.h"
#include "platform/base/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressBox.h"

namespace catalog {
namespace {

using namespace platform::ui;

constexpr const char* kPattern = "*.txt";

void inform(Window& owner, const std::string& text) { messageBox(&owner, text, "Information", MB_OK | MB_ICONINFORMATION); }
void fail(Window& owner, const char* text) { messageBox(&owner, text, "Error", MB_OK | MB_ICONSTOP); }

}  // namespace

bool exportCatalog(const std::string& fileName, const CatalogFile& catalog, const TextTransferOptions& options,
                   Window& owner) {
  if (platform::FileSystem::host().exists(fileName) &&
      messageBox(nullptr, "File Exists. Overwrite?", "Warning", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return false;
  ExportOutcome outcome;
  {
    ProgressBox progress(&owner, "Export", "Writing the records ...");
    outcome = exportText(fileName, catalog, options, progress);
  }
  switch (outcome.status) {
    case ExportStatus::Written:
      inform(owner, exportCompletedText(outcome.changedFields));
      return true;
    case ExportStatus::Cancelled:
      return false;
    case ExportStatus::Failed:
      fail(owner, "Export Failed! The file could not be written.");
      return false;
  }
  return false;
}

bool importCatalog(const std::string& fileName, CatalogSession& open, const TextTransferOptions& options,
                   Window& owner, const std::function<void()>& recordsAdded) {
  std::unique_ptr<TextSource> source = openTextFile(fileName);
  if (!source) {
    fail(owner, "Import Failed! Text file in the wrong format.");
    return false;
  }
  ImportOutcome outcome;
  {
    ProgressBox progress(&owner, "Import", "Reading the records ...");
    outcome = open.importRecords(*source, options, progress);
  }
  source.reset();
  switch (outcome.status) {
    case ImportStatus::Imported:
      if (outcome.added > 0) recordsAdded();
      inform(owner, importCompletedText(outcome.changedFields, outcome.notFiled));
      return true;
    case ImportStatus::Cancelled:
      return false;
    case ImportStatus::ReadFailed:
      fail(owner, "Import Failed! The file could not be read to its end; nothing was added.");
      return false;
  }
  return false;
}

void exportCommand(Window& owner, CatalogSession& open) {
  const std::optional<TextTransferOptions> options = askTextTransferOptions(owner);
  if (!options) return;
  open.setTransferOptions(*options);
  const std::optional<std::string> name = saveFileDialog(&owner, "Export To File", kPattern);
  if (!name) return;
  (void)exportCatalog(*name, open.catalog(), *options, owner);
}

void importCommand(Window& owner, CatalogSession& open, const std::function<void()>& recordsAdded) {
  const std::optional<TextTransferOptions> options = askTextTransferOptions(owner);
  if (!options) return;
  open.setTransferOptions(*options);
  const std::optional<std::string> name = openFileDialog(&owner, kPattern, "Import From File");
  if (!name) return;
  (void)importCatalog(*name, open, *options, owner, recordsAdded);
}

}  // namespace catalog
