// The contents window's Export and Import commands: the options dialog, the file dialog,
// the work with its progress box, and every message the user sees about it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "catalog/data/CatalogFile.h"
#include "catalog/session/CatalogSession.h"
#include "catalog/textio/TextTransferMessages.h"
#include "catalog/textio/TextTransferOptions.h"

namespace platform::ui {
class Window;
}

namespace catalog {

// Options (kept by the session), then "Export To File", then exportCatalog.
void exportCommand(platform::ui::Window& owner, CatalogSession& open);

// Options (kept by the session), then "Import From File", then importCatalog.
void importCommand(platform::ui::Window& owner, CatalogSession& open, const std::function<void()>& recordsAdded);

// Writes the catalogue's records to `fileName` after asking before replacing a file; one
// of the program's own files is refused (ProgramFiles.h). True when the file was written
// (and "Export Completed." shown); false when the user declined or cancelled, or the file
// was refused or could not be written (an error box said so).
bool exportCatalog(const std::string& fileName, const CatalogFile& catalog, const TextTransferOptions& options,
                   platform::ui::Window& owner);

// Adds the records of `fileName` to the open catalogue (their values join the pick lists,
// the applied filter hides those it refuses) and says how it went. A file whose first line
// names its columns is shown in the import preview first, with the mapping last used for
// those names (kept in import.map beside the catalogue's files) or else a guess; Cancel
// there adds nothing. With more than a handful of lines that did not come in, offers to
// write them beside the file. When records were added, `recordsAdded` runs before the
// completion message: the caller shows them. False when the file could not be opened,
// could not be read to its end, or the user cancelled (nothing was added then).
bool importCatalog(const std::string& fileName, CatalogSession& open, const TextTransferOptions& options,
                   platform::ui::Window& owner, const std::function<void()>& recordsAdded);

}  // namespace catalog
