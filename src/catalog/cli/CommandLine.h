// What the program's arguments ask for: the window (on the data files of a folder), or one
// of the subcommands that run without a window, with their options read and checked. The
// texts of the usage line and of every subcommand's help live here too.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalog/data/RecordField.h"
#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

enum class Subcommand { Window, Help, Version, Export, Import, Report, Summary, Check };

enum class ReportForm { Text, Pdf };
enum class SummaryOrder { ByName, ByCount };

struct Invocation {
  Subcommand command = Subcommand::Window;
  Subcommand helpOf = Subcommand::Help;  // Help: the subcommand asked about (Help for all)
  std::string dir;                       // Window: the folder of the data files
  bool exitAfterStart = false;           // Window: close once the first page is shown
  std::string file;                      // export, import and report: the text or PDF file, "-" for standard output
  TextTransferOptions transfer;          // export and import
  bool header = false;                   // export and import: a first line of field names
  ReportForm reportForm = ReportForm::Text;
  std::string templateName;              // report: a saved report template, else the default options
  char letter = 0;                       // report: only this letter's records (0: all)
  RecordField summaryField = RecordField::author;
  SummaryOrder summaryOrder = SummaryOrder::ByName;
};

// Wrong usage: what was wrong, for the message before the usage line.
struct UsageError {
  std::string text;
  Subcommand command = Subcommand::Help;  // whose usage line to show
};

[[nodiscard]] std::variant<Invocation, UsageError> parseCommandLine(const std::vector<std::string>& args);

// The one-line usage of `command` (Help: of the whole program), and its full help text.
std::string usageLine(Subcommand command);
std::string helpText(Subcommand command);

// "tomevox" and the program's version.
std::string versionText();

// The field names export and import options and the header line use, in field order.
std::string_view fieldName(int field);

}  // namespace catalog
