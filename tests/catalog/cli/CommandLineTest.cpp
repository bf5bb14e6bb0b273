/*
 * Gives argument lists to parseCommandLine and checks both kinds of result: an Invocation with the
 * subcommand and its options filled in, or a UsageError with a message and the subcommand it
 * concerns. The lists leave out the program's name, so the first word is a subcommand or an option
 * such as --dir, and an empty list means the window. Good lines go through parsed, which unwraps
 * the result; wrong ones stand in a table with a piece of the message that each must produce.
 */
#include "catalog/cli/CommandLine.h"

#include <gtest/gtest.h>

namespace catalog {
namespace {

std::vector<std::string> words(std::initializer_list<const char*> args) { return {args.begin(), args.end()}; }

// On a usage error the test is marked as failed with the error's text and a default Invocation is
// returned, so the caller's remaining checks still run without reading the wrong alternative.
Invocation parsed(std::initializer_list<const char*> args) {
  auto result = parseCommandLine(words(args));
  if (const auto* error = std::get_if<UsageError>(&result)) ADD_FAILURE() << error->text;
  return std::holds_alternative<Invocation>(result) ? std::get<Invocation>(result) : Invocation{};
}

TEST(CommandLineTest, ReadsEachSubcommandsOptions) {
  EXPECT_EQ(parsed({}).command, Subcommand::Window);
  const Invocation window = parsed({"--dir", "/tmp/books"});
  EXPECT_EQ(window.command, Subcommand::Window);
  EXPECT_EQ(window.dir, "/tmp/books");

  const Invocation exporting = parsed({"export", "-", "--separator", "comma", "--delimiter", "'", "--fields", "title,notes"});
  EXPECT_EQ(exporting.command, Subcommand::Export);
  EXPECT_EQ(exporting.file, "-");
  EXPECT_EQ(exporting.transfer.separator, kComma);
  EXPECT_EQ(exporting.transfer.delimiter, '\'');
  // The array starts all false. Comparing it whole shows that the two named fields are on and also
  // that no other field is.
  std::array<bool, kFieldCount> fields{};
  fields[fieldIndex(RecordField::title)] = fields[fieldIndex(RecordField::notes)] = true;
  EXPECT_EQ(exporting.transfer.included, fields);
  EXPECT_EQ(parsed({"import", "in.txt"}).transfer, TextTransferOptions{});  // the dialog's defaults

  const Invocation report = parsed({"report", "--template", "Short", "--pdf", "out.pdf", "--letter", "q"});
  EXPECT_EQ(report.reportForm, ReportForm::Pdf);
  EXPECT_EQ(report.file, "out.pdf");
  EXPECT_EQ(report.templateName, "Short");
  // The letter may be typed in lower case and is handed on as a capital.
  EXPECT_EQ(report.letter, 'Q');

  const Invocation summary = parsed({"summary", "--sort", "count", "--by", "location"});
  EXPECT_EQ(summary.summaryField, RecordField::location);
  EXPECT_EQ(summary.summaryOrder, SummaryOrder::ByCount);

  // --help stands where --by expects its value, and it still wins: the result is help on summary,
  // not a complaint about the field.
  const Invocation help = parsed({"summary", "--by", "--help"});
  EXPECT_EQ(help.command, Subcommand::Help);
  EXPECT_EQ(help.helpOf, Subcommand::Summary);
  EXPECT_NE(helpText(Subcommand::Summary).find("--sort"), std::string::npos);
}

TEST(CommandLineTest, WrongUsageSaysWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Where a row is about an option's value, a file is given as well, often "-", so that a missing
  // FILE is not the error that gets reported.
  const Case cases[] = {
      {{"frobnicate"}, "unknown command"},
      {{"--dir"}, "--dir needs a folder"},
      {{"--version", "x"}, "unexpected argument"},
      {{"export"}, "a FILE is needed"},
      {{"export", "a", "b"}, "only one FILE"},
      {{"export", "-", "--separator"}, "--separator needs a value"},
      {{"export", "-", "--separator", "pipe"}, "not a separator"},
      {{"import", "-", "--delimiter", "tab"}, "not a delimiter"},
      {{"export", "-", "--fields", "title,colour"}, "no field is called 'colour'"},
      {{"export", "-", "--fields", ""}, "at least one field"},
      {{"export", "-", "--by", "author"}, "unknown option '--by'"},
      {{"report"}, "--pdf FILE or --text FILE"},
      {{"report", "--pdf", "a", "--text", "b"}, "only one of --pdf and --text"},
      {{"report", "--text", "a", "--letter", "7"}, "one letter A to Z"},
      {{"summary", "--by", "title"}, "--by takes"},
      {{"summary", "--sort", "size"}, "--sort takes"},
      {{"check", "now"}, "unexpected argument"},
  };
  for (const Case& c : cases) {
    // Two words are enough to find the row; args[0] relies on each row having at least one word.
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
    const auto result = parseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<UsageError>(result));
    // A fragment is searched for, so the wording around it may change without breaking the table.
    EXPECT_NE(std::get<UsageError>(result).text.find(c.says), std::string::npos) << std::get<UsageError>(result).text;
  }
  // The error carries its subcommand too, so the usage line that fits can be chosen from it.
  EXPECT_EQ(std::get<UsageError>(parseCommandLine(words({"summary", "--sort", "x"}))).command, Subcommand::Summary);
  EXPECT_NE(usageLine(Subcommand::Summary).find("tomevox summary"), std::string::npos);
}

}  // namespace
}  // namespace catalog
