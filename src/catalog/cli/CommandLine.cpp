/*
 * Turns the program's arguments into a checked request or a usage error, and builds the usage and
 * help texts. The first argument picks the path: help or version, a subcommand with its own
 * options, or else the options of the window. The parser fills one Invocation as it reads, and its
 * steps return an empty optional for success, so the first error ends the parse. The command is
 * stored before the options are read, because it decides which options are allowed and whose usage
 * line an error shows. One table serves both the lookup of subcommands and their help.
 */
#include "catalog/cli/CommandLine.h"

#include <array>
#include <optional>

namespace catalog {
namespace {

// Position is meaning here: a name's index is the field index used by fieldName, fieldNamed and
// the included flags. A new name must go at its field's place.
constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "title",     "author",    "category",  "coAuthors", "edition", "pages", "isbn",
    "published", "publisher", "copyright", "catalogNo", "location", "notes", "critics"};

struct SubcommandName {
  std::string_view name;
  Subcommand command;
  const char* usage;
  const char* options;
};

constexpr const char* kTransferOptions =
    "  --separator tab|comma|space|C   the byte after every field (default: tab)\n"
    "  --delimiter none|quote|C        the byte around every field's text (default: none)\n"
    "  --fields NAME,NAME,...          the fields that take part, in the catalogue's names\n"
    "                                  (title, author, category, coAuthors, edition, pages, isbn,\n"
    "                                  published, publisher, copyright, catalogNo, location,\n"
    "                                  notes, critics; default: all)\n"
    "  --header                        a first line of column names\n";

// Window, Help and Version have no entry, so entryOf gives null for them and the texts fall back
// to the whole program's. The general help lists the entries in this order.
constexpr std::array<SubcommandName, 5> kSubcommands = {{
    {"export", Subcommand::Export, "tomevox export FILE [--separator S] [--delimiter D] [--fields LIST] [--header]",
     kTransferOptions},
    {"import", Subcommand::Import, "tomevox import FILE [--separator S] [--delimiter D] [--fields LIST] [--header]",
     kTransferOptions},
    {"report", Subcommand::Report, "tomevox report (--pdf FILE | --text FILE) [--template NAME] [--letter X]",
     "  --pdf FILE        write the report as a PDF file\n"
     "  --text FILE       write the report as a text file, as the Print dialog's File target does\n"
     "  --template NAME   the options of a report template saved in the Print Options dialog\n"
     "  --letter X        only the records of letter X\n"},
    {"summary", Subcommand::Summary, "tomevox summary [--by author|category|publisher|location] [--sort name|count]",
     "  --by FIELD        the field counted (default: author)\n"
     "  --sort name|count the order of the lines (default: name)\n"},
    {"check", Subcommand::Check, "tomevox check", ""},
}};

constexpr const char* kProgramUsage =
    "usage: tomevox [--dir DIR] | tomevox export|import|report|summary|check ... | tomevox --help|--version";

// Matches the whole name with its case; the pointer leads into the constant table and stays valid.
const SubcommandName* subcommandNamed(std::string_view name) {
  for (const SubcommandName& s : kSubcommands)
    if (s.name == name) return &s;
  return nullptr;
}

const SubcommandName* entryOf(Subcommand command) {
  for (const SubcommandName& s : kSubcommands)
    if (s.command == command) return &s;
  return nullptr;
}

// A byte named by a word or given as one character; nothing when it is neither.
std::optional<std::uint8_t> byteNamed(std::string_view value, std::string_view words) {
  // A single byte stands for itself, so "," equals "comma" and "0" is the digit's byte 48, not
  // zero. A character that takes two bytes in UTF-8 fails this test and is refused.
  if (value.size() == 1) return static_cast<std::uint8_t>(value[0]);
  if (words == "separator") {
    if (value == "tab") return kTab;
    if (value == "comma") return kComma;
    if (value == "space") return std::uint8_t{' '};
  } else {
    // Byte 0 stands for having no delimiter.
    if (value == "none") return std::uint8_t{0};
    if (value == "quote") return kQuote;
  }
  return std::nullopt;
}

std::optional<int> fieldNamed(std::string_view name) {
  for (int f = 0; f < kFieldCount; ++f)
    if (kFieldNames[static_cast<std::size_t>(f)] == name) return f;
  return std::nullopt;
}

class Parser {
 public:
  Parser(const std::vector<std::string>& args, Invocation& into) : args_(args), into_(into) {}

  std::optional<UsageError> run() {
    // Without arguments the Invocation keeps its defaults, which ask for the window.
    if (args_.empty()) return std::nullopt;
    const std::string& first = args_[0];
    if (first == "--help" || first == "-h") return only(Subcommand::Help);
    if (first == "--version") return only(Subcommand::Version);
    // A subcommand counts only as the first argument: in "--dir X export" the last word reaches
    // window() and is refused as unknown.
    if (const SubcommandName* s = subcommandNamed(first)) return subcommand(*s);
    return window();
  }

 private:
  std::optional<UsageError> only(Subcommand command) {
    into_.command = command;
    // The error keeps its default command, Help, so the usage line of the whole program follows
    // it.
    if (args_.size() > 1) return UsageError{"unexpected argument '" + args_[1] + "'"};
    return std::nullopt;
  }

  std::optional<UsageError> window() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (args_[i] == "--exit-after-start") {
        into_.exitAfterStart = true;
      } else if (args_[i] == "--dir" && i + 1 < args_.size()) {
        // Takes the next argument as the folder and steps over it; when --dir is repeated, the
        // last one holds.
        into_.dir = args_[++i];
      } else if (args_[i] == "--dir") {
        return UsageError{"--dir needs a folder"};
      } else {
        return UsageError{"unknown command or option '" + args_[i] + "'"};
      }
    }
    return std::nullopt;
  }

  std::optional<UsageError> subcommand(const SubcommandName& s) {
    into_.command = s.command;
    // Help is looked for before anything is checked, so "export --bogus --help" shows the help
    // instead of an error.
    for (std::size_t i = 1; i < args_.size(); ++i)
      if (args_[i] == "--help" || args_[i] == "-h") {
        into_.helpOf = s.command;
        into_.command = Subcommand::Help;
        return std::nullopt;
      }
    std::vector<std::string_view> positional;
    // next_ is shared with value(), which moves it past an option's value, so the loop has no step
    // of its own. For "export out.txt --separator comma", out.txt is positional, the option leaves
    // next_ at 3, value() takes "comma" and next_ ends at 4.
    for (next_ = 1; next_ < args_.size();) {
      const std::string& arg = args_[next_++];
      // A lone "-" is not an option and can therefore serve as FILE.
      if (arg.size() > 1 && arg.starts_with("--")) {
        if (std::optional<UsageError> error = option(arg)) return error;
      } else {
        positional.push_back(arg);
      }
    }
    return finish(s, positional);
  }

  // Checks what can be known only after all arguments are read, since options and FILE may come in
  // either order.
  std::optional<UsageError> finish(const SubcommandName& s, const std::vector<std::string_view>& positional) {
    const bool takesFile = s.command == Subcommand::Export || s.command == Subcommand::Import;
    if (takesFile) {
      if (positional.size() != 1) return fail(positional.empty() ? "a FILE is needed" : "only one FILE is taken");
      into_.file = positional[0];
    } else if (!positional.empty()) {
      return fail("unexpected argument '" + std::string(positional[0]) + "'");
    }
    // A report's file comes from --pdf or --text, so no file means neither was given.
    if (s.command == Subcommand::Report && into_.file.empty()) return fail("--pdf FILE or --text FILE is needed");
    return std::nullopt;
  }

  // Carries the current subcommand along, so its own usage line is shown.
  UsageError fail(std::string text) const { return UsageError{std::move(text), into_.command}; }

  // The value after option `name`; nothing when the arguments end.
  std::optional<std::string> value() {
    // Takes the next argument whatever it looks like, even one that starts with dashes; the check
    // of the value comes later.
    if (next_ >= args_.size()) return std::nullopt;
    return args_[next_++];
  }

  bool allows(std::initializer_list<Subcommand> commands) const {
    for (const Subcommand c : commands)
      if (c == into_.command) return true;
    return false;
  }

  std::optional<UsageError> option(const std::string& name) {
    const bool transfer = allows({Subcommand::Export, Subcommand::Import});
    // The one option without a value, so it is dealt with before value() could swallow the
    // argument behind it.
    if (transfer && name == "--header") {
      into_.header = true;
      return std::nullopt;
    }
    // Names are checked before a value is fetched, so an unknown option at the end is called
    // unknown rather than lacking a value.
    const bool known = (transfer && (name == "--separator" || name == "--delimiter" || name == "--fields")) ||
                       (allows({Subcommand::Report}) &&
                        (name == "--pdf" || name == "--text" || name == "--template" || name == "--letter")) ||
                       (allows({Subcommand::Summary}) && (name == "--by" || name == "--sort"));
    if (!known) return fail("unknown option '" + name + "'");
    const std::optional<std::string> v = value();
    if (!v) return fail(name + " needs a value");
    return optionValue(name, *v);
  }

  std::optional<UsageError> optionValue(const std::string& name, const std::string& v) {
    if (name == "--separator" || name == "--delimiter") {
      const std::string_view word = name == "--separator" ? "separator" : "delimiter";
      const std::optional<std::uint8_t> byte = byteNamed(v, word);
      if (!byte) return fail("not a " + std::string(word) + ": '" + v + "'");
      (word == "separator" ? into_.transfer.separator : into_.transfer.delimiter) = *byte;
      return std::nullopt;
    }
    if (name == "--fields") return fields(v);
    if (name == "--pdf" || name == "--text") {
      // Both options fill the same file, so a second one is refused, even the same one repeated.
      if (!into_.file.empty()) return fail("only one of --pdf and --text is taken");
      into_.reportForm = name == "--pdf" ? ReportForm::Pdf : ReportForm::Text;
      into_.file = v;
      return std::nullopt;
    }
    if (name == "--template") {
      into_.templateName = v;
      return std::nullopt;
    }
    if (name == "--letter") {
      // Clearing bit 0x20 makes a small letter a capital: 'q' (0x71) becomes 'Q' (0x51). Any other
      // length gives 0, which fails the range test below like every byte that is not a letter.
      const char c = v.size() == 1 ? static_cast<char>(v[0] & ~0x20) : 0;
      if (c < 'A' || c > 'Z') return fail("--letter takes one letter A to Z, not '" + v + "'");
      into_.letter = c;
      return std::nullopt;
    }
    if (name == "--by") {
      constexpr std::array<RecordField, 4> counted = {RecordField::author, RecordField::category, RecordField::publisher,
                                                      RecordField::location};
      // Only these four can be counted, though fieldName knows the names of all fields.
      for (const RecordField f : counted)
        if (fieldName(fieldIndex(f)) == v) {
          into_.summaryField = f;
          return std::nullopt;
        }
      return fail("--by takes author, category, publisher or location, not '" + v + "'");
    }
    // --sort
    if (v != "name" && v != "count") return fail("--sort takes name or count, not '" + v + "'");
    // Only --sort can get this far, because option() lets no other name through.
    into_.summaryOrder = v == "name" ? SummaryOrder::ByName : SummaryOrder::ByCount;
    return std::nullopt;
  }

  std::optional<UsageError> fields(std::string_view list) {
    // Starts from nothing, so the list replaces the default choice and a later --fields replaces
    // an earlier one.
    into_.transfer.included.fill(false);
    bool any = false;
    while (!list.empty()) {
      // In "title,isbn" the comma is at 5: "title" sets flag 0, the rest "isbn" has no comma and
      // sets flag 6. The order of the names has no effect, and a comma at the very end is
      // accepted.
      const std::size_t comma = list.find(',');
      const std::string_view name = list.substr(0, comma);
      const std::optional<int> field = fieldNamed(name);
      if (!field) return fail("no field is called '" + std::string(name) + "'");
      into_.transfer.included[static_cast<std::size_t>(*field)] = true;
      any = true;
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    if (!any) return fail("--fields needs at least one field");
    return std::nullopt;
  }

  // Both references belong to the caller and must outlive the parser, which also reads positional
  // arguments as views into args_.
  const std::vector<std::string>& args_;
  Invocation& into_;
  std::size_t next_ = 0;
};

}  // namespace

std::variant<Invocation, UsageError> parseCommandLine(const std::vector<std::string>& args) {
  Invocation invocation;
  // On an error the partly filled Invocation is dropped, so a caller gets either a complete
  // request or the error.
  if (std::optional<UsageError> error = Parser(args, invocation).run()) return *error;
  return invocation;
}

std::string usageLine(Subcommand command) {
  const SubcommandName* s = entryOf(command);
  return s ? std::string("usage: ") + s->usage : kProgramUsage;
}

std::string helpText(Subcommand command) {
  if (const SubcommandName* s = entryOf(command)) return usageLine(command) + "\n" + s->options;
  std::string text = std::string(kProgramUsage) +
                     "\n\n"
                     "Without a command, tomevox opens its window on the data files of DIR (else the\n"
                     "working directory). The commands work on the catalogue of the working directory:\n";
  for (const SubcommandName& s : kSubcommands) text.append("  ").append(s.usage).append("\n");
  text +=
      "\nFILE '-' is standard output (export) or standard input (import). Exit status: 0 done,\n"
      "1 failed, 2 wrong usage. 'tomevox COMMAND --help' describes a command's options.\n";
  return text;
}

std::string versionText() { return std::string("tomevox ") + TOMEVOX_VERSION; }

// The index is not checked: it must be from 0 to kFieldCount - 1.
std::string_view fieldName(int field) { return kFieldNames[static_cast<std::size_t>(field)]; }

}  // namespace catalog
