#include "catalog/cli/Subcommands.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "catalog/cli/ReadSession.h"
#include "catalog/data/ProgramFiles.h"
#include "catalog/colors/ColorTemplates.h"
#include "catalog/lists/ListFile.h"
#include "catalog/lists/ListKind.h"
#include "catalog/report/ReportFile.h"
#include "catalog/report/ReportTemplate.h"
#include "catalog/summary/SummaryList.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/ImportMapping.h"
#include "catalog/textio/RememberedMappings.h"
#include "catalog/textio/TextImport.h"
#include "catalog/textio/TextTransferMessages.h"
#include "platform/base/ReadOnlyFileSystem.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr std::string_view kStandardStream = "-";

// A completion message of the windows as lines.
std::string asLines(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

// A sink that only counts, for learning which form the text takes before it is sent.
class DiscardSink final : public platform::ByteSink {
 public:
  bool write(std::span<const std::uint8_t>) override { return true; }
};

// Standard output cannot be replaced afterwards, so the form is learnt first, from a run
// that writes nowhere: the same bytes as a file export, written once.
ExportOutcome exportToStream(const CatalogFile& catalog, const TextTransferOptions& options, Console& console,
                             platform::Progress& progress) {
  DiscardSink nowhere;
  const WrittenText trial = writeCatalogText(catalog, options, TextForm::Windows1252, nowhere, progress);
  if (trial.status != ExportStatus::Written) return {trial.status, 0};
  const TextForm form = trial.readsAsUtf8 ? TextForm::Utf8WithBom : TextForm::Windows1252;
  const WrittenText sent = writeCatalogText(catalog, options, form, console.out, progress);
  return {sent.status, sent.changedFields};
}

// Standard input copied into an unnamed file, so the import can read it twice as it reads
// a file (once for the encoding); null when it could not be kept.
std::unique_ptr<TextSource> spoolStandardInput() {
  std::FILE* spool = std::tmpfile();
  if (!spool) return nullptr;
  std::vector<char> buffer(1 << 16);
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    ok = std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), spool) == static_cast<std::size_t>(n);
    if (!ok) break;
  }
  ok = ok && std::fflush(spool) == 0;
  std::unique_ptr<TextSource> source =
      ok ? openTextFile("/proc/self/fd/" + std::to_string(::fileno(spool))) : nullptr;
  std::fclose(spool);  // the source has a descriptor of its own on the unnamed file
  return source;
}

std::string listFileProblem(ListFileError error) {
  switch (error) {
    case ListFileError::None:
      return {};
    case ListFileError::Truncated:
      return "the file ends inside a text";
    case ListFileError::CountOutOfRange:
      return "its count of texts is out of range";
    case ListFileError::CapacityBelowCount:
      return "its capacity cannot hold its texts";
    case ListFileError::TrailingBytes:
      return "bytes follow the list";
  }
  return {};
}

std::string templateFileProblem(TemplateFileError error) {
  switch (error) {
    case TemplateFileError::None:
      return {};
    case TemplateFileError::Truncated:
      return "the file ends inside a template";
    case TemplateFileError::CountOutOfRange:
      return "its count of templates is out of range";
    case TemplateFileError::BadTypeTag:
      return "a template is not of this file's kind";
    case TemplateFileError::NameTooLong:
      return "a template's name is too long";
    case TemplateFileError::DuplicateName:
      return "two templates have one name";
    case TemplateFileError::CountMismatch:
      return "it holds more than its count of templates";
  }
  return {};
}

// Collects the loader's notices as one line of findings.
class Findings final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override {
    if (!text_.empty()) text_ += " ";
    text_ += platform::toUtf8(notice.text);
    std::replace(text_.begin(), text_.end(), '\r', ' ');
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

int runExport(const Invocation& invocation, Console& console) {
  ReadSession reading(console);
  const bool toStream = invocation.file == kStandardStream;
  if (!toStream && isProgramFile(invocation.file, reading.session().catalog().fileName())) {
    tell(console, invocation.file + " belongs to the catalogue and cannot hold an export");
    return kExitFailed;
  }
  if (!reading.load(ReadScope::Records)) return kExitFailed;
  const CatalogFile& catalog = reading.session().catalog();
  ExportOutcome outcome{.status = ExportStatus::Cancelled};
  // A stop that came while the catalogue was read ends the job before it starts.
  if (!console.stopRequested()) {
    ConsoleProgress progress(console, "Exporting");
    TextTransferOptions options = invocation.transfer;
    options.columnNames = invocation.header;
    outcome = toStream ? exportToStream(catalog, options, console, progress)
                       : exportText(invocation.file, catalog, options, progress, *console.fs);
  }
  switch (outcome.status) {
    case ExportStatus::Written:
      if (!toStream) tell(console, asLines(exportCompletedText(outcome.changedFields, standInOf(invocation.transfer))));
      return kExitDone;
    case ExportStatus::Cancelled:
      tell(console, toStream ? "export stopped; what reached standard output is incomplete"
                             : "export stopped; no file was written");
      return kExitFailed;
    case ExportStatus::Failed:
      tell(console, "Export Failed! The file could not be written.");
      return kExitFailed;
  }
  return kExitFailed;
}

int runImport(const Invocation& invocation, Console& console) {
  ConsoleNotices notices(console);
  CatalogSession open(notices, console.folder, *console.fs);
  if (!open.lockDataFile()) {
    tell(console, kHeldElsewhereText);
    return kExitFailed;
  }
  open.load();
  // Changes a window kept in its journal when it did not end are the user's: they are taken
  // up before anything is added, as Yes to the window's question does.
  open.takeUpLastSession([&](const std::string& question) {
    tell(console, asLines(question) + "\nYes: they are applied before the import.");
    return true;
  });
  if (open.catalog().leftFileUnread()) {
    tell(console, open.catalog().fileName() +
                      " could not be read, so nothing was imported; 'tomevox check' says what is wrong with it");
    return kExitFailed;
  }
  const bool fromStream = invocation.file == kStandardStream;
  std::unique_ptr<TextSource> source = fromStream ? spoolStandardInput() : openTextFile(invocation.file);
  if (!source) {
    tell(console, "cannot open " + (fromStream ? std::string("standard input") : invocation.file) + ": " +
                      std::strerror(errno));
    return kExitFailed;
  }
  // With a first line of column names the columns go where the window's preview would
  // send them: the mapping last used for those names, else its guess.
  ColumnPlan plan = positionalPlan(invocation.transfer);
  if (invocation.header) {
    std::optional<std::vector<std::string>> names = readColumnNames(*source, invocation.transfer);
    if (!names) {
      tell(console, "the first line of " + invocation.file + " does not name the catalogue's columns");
      return kExitFailed;
    }
    ImportMapping mapping(std::move(*names), invocation.transfer);
    const RememberedMappings remembered = RememberedMappings::load(open.pathOf(kRememberedMappingsFile));
    if (const auto fields = remembered.find(mapping.names())) (void)mapping.use(*fields);
    plan = mapping.plan();
  }
  ImportOutcome outcome{.status = ImportStatus::Cancelled};
  if (!console.stopRequested()) {
    ConsoleProgress progress(console, "Importing");
    outcome = open.importRecords(*source, invocation.transfer, plan, progress);
  }
  switch (outcome.status) {
    case ImportStatus::Imported:
      break;
    case ImportStatus::Cancelled:
      tell(console, "import stopped; nothing was added");
      return kExitFailed;
    case ImportStatus::ReadFailed:
      tell(console, "Import Failed! The file could not be read to its end; nothing was added.");
      return kExitFailed;
  }
  // Saved as the window saves at its end: colours, lists, then the catalogue with its
  // backup; what cannot be stored goes to a rescue folder, and a notice says where.
  if (outcome.added > 0 && !open.saveEverything()) {
    tell(console, "the imported records could not be saved in " + open.catalog().fileName());
    return kExitFailed;
  }
  tell(console, asLines(importCompletedText(outcome)));
  return kExitDone;
}

int runSummary(const Invocation& invocation, Console& console) {
  ReadSession reading(console);
  if (!reading.load(ReadScope::Records)) return kExitFailed;
  SummaryList list = countSummary(reading.session().catalog(), invocation.summaryField);
  // By count, as the chart orders them: larger first, equal counts in name order.
  if (invocation.summaryOrder == SummaryOrder::ByCount)
    std::stable_sort(list.items.begin(), list.items.end(),
                     [](const SummaryItem& a, const SummaryItem& b) { return a.count > b.count; });
  const auto trimmed = [](const std::string& percent) { return percent.substr(percent.find_first_not_of(' ')); };
  std::string lines;
  for (const SummaryItem& item : list.items)
    lines.append(platform::toUtf8(item.name())).append("\t").append(item.countText).append("\t")
        .append(trimmed(item.percentText)).append("\n");
  lines.append("Totals :\t").append(list.totalText).append("\t100.0\n");
  return put(console.out, lines) ? kExitDone : kExitFailed;
}

int runCheck(Console& console) {
  platform::ReadOnlyFileSystem fs(*console.fs);
  bool clean = true;
  const auto damaged = [&](const std::string& file, const std::string& what) {
    tell(console, file + ": " + what);
    clean = false;
  };
  Findings findings;
  CatalogFile catalog(findings, Sorting::Sorted, platform::CaseMode::Insensitive, fs,
                      pathInFolder(console.folder, CatalogFile::defaultFileName()));
  if (!fs.exists(catalog.fileName())) {
    damaged(catalog.fileName(), "there is no such file");
  } else {
    catalog.load();
    if (catalog.status() != FileStatus::Usable || catalog.leftFileUnread())
      damaged(catalog.fileName(), findings.text().empty() ? "the file could not be read" : findings.text());
  }
  // The other files: a missing one is an empty list; `problemOf` says what is wrong with bytes.
  const auto checkFile = [&](const char* name, const std::function<std::string(const platform::FileBytes&)>& problemOf) {
    const std::string path = pathInFolder(console.folder, name);
    if (!fs.exists(path)) return;
    const std::optional<platform::FileBytes> bytes = fs.readAll(path);
    const std::string problem = bytes ? problemOf(*bytes) : "the file could not be read";
    if (!problem.empty()) damaged(path, problem);
  };
  for (const ListKind kind : kListKinds)
    checkFile(listFileName(kind), [](const platform::FileBytes& bytes) { return listFileProblem(decodeListFile(bytes).error); });
  const std::pair<const char*, const TemplateFormat*> templateFiles[] = {
      {kReportTemplateFileName, &kReportTemplateFormat}, {kColorTemplateFileName, &kColorTemplateFormat}};
  for (const auto& [name, format] : templateFiles)
    checkFile(name, [format = format](const platform::FileBytes& bytes) {
      return templateFileProblem(decodeTemplateFile(bytes, *format).error);
    });
  if (!clean) return kExitFailed;
  std::string counts;
  std::size_t total = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::size_t n = static_cast<std::size_t>(catalog.letter(letter).count());
    total += n;
    counts.push_back(letter);
    counts.append("\t").append(std::to_string(n)).append("\n");
  }
  counts.append("Total\t").append(std::to_string(total)).append("\n");
  return put(console.out, counts) ? kExitDone : kExitFailed;
}

}  // namespace catalog
