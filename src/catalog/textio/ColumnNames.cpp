/*
 * Finds the record field for a column heading by a linear search of a fixed table, in which the
 * first match wins. The heading is trimmed, then compared with case and '_' folded;
 * readsAsColumnNames runs the same search over a whole line to tell headings from data. A second
 * table, indexed by field number, holds the names for stored mappings, and these are matched
 * exactly.
 */
#include "catalog/textio/ColumnNames.h"

#include "platform/base/AsciiCase.h"

namespace catalog {
namespace {

using F = RecordField;

// Rank 1 is the default so that 0 stays free for a better form: when ISBN and ISBN13 are both
// present, ISBN13 has rank 0 and is preferred.
struct KnownName {
  std::string_view name;
  RecordField field;
  int rank = 1;  // 0 where a file offers the same value in a better form
};

// The catalogue's own names first; then the exports' names where they differ.
constexpr KnownName kKnownNames[] = {
    {"Book Title", F::title},
    {"Title", F::title},
    {"Author", F::author},
    {"Category", F::category},
    {"Co-Authors", F::coAuthors},
    {"coAuthors", F::coAuthors},
    {"Edition", F::edition},
    {"Pages", F::pages},
    {"ISBN", F::isbn},
    {"Published", F::published},
    {"Publisher", F::publisher},
    {"Copyright", F::copyright},
    {"Catalog #", F::catalogNo},
    {"catalogNo", F::catalogNo},
    {"Location", F::location},
    {"Notes", F::notes},
    {"Critics", F::critics},
    // A reading site's library export.
    {"Additional Authors", F::coAuthors},
    {"ISBN13", F::isbn, 0},
    {"Number of Pages", F::pages},
    {"Year Published", F::published},
    {"Original Publication Year", F::copyright},
    {"Bookshelves", F::category},
    {"My Review", F::critics},
    {"Private Notes", F::notes},
    // An e-book library's CSV.
    {"authors", F::author},
    {"pubdate", F::published},
    {"tags", F::category},
    {"comments", F::notes},
    {"series", F::notes},
    // A social cataloguing site's TSV.
    {"Primary Author", F::author},
    {"Secondary Author", F::coAuthors},
    {"Publication", F::publisher},
    {"Date", F::published},
    {"Collections", F::location},
    // A collection manager's CSV.
    {"Year", F::published},
    {"ISBN#", F::isbn},
    {"Genre", F::category},
};

// Entry i names field i, in the order of kFieldLabels. A missing entry would still compile and
// leave an empty name.
constexpr std::array<std::string_view, kFieldCount> kCodeNames = {
    "title", "author", "category", "coAuthors", "edition", "pages", "isbn",
    "published", "publisher", "copyright", "catalogNo", "location", "notes", "critics"};

// An export separated by spaces writes the blanks inside names as '_'.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto folded = [](char c) { return c == '_' ? ' ' : static_cast<char>(platform::upperAscii(static_cast<unsigned char>(c))); };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded(a[i]) != folded(b[i])) return false;
  return true;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

ColumnTarget guessColumn(std::string_view name) {
  name = trimmed(name);
  for (const KnownName& known : kKnownNames)
    if (sameName(name, known.name)) return {fieldIndex(known.field), known.rank};
  return {};
}

bool readsAsColumnNames(std::span<const std::string> fields) {
  int known = 0;
  int named = 0;
  for (const std::string& field : fields) {
    if (trimmed(field).empty()) continue;
    ++named;
    if (guessColumn(field).field != kNotImported) ++known;
  }
  // One known name among unknown ones is not enough: "Title, Foo, Bar" counts 1 of 3 and gives
  // false, while "Title" beside two empty fields counts 1 of 1 and gives true. A line of empty
  // fields gives false.
  return known >= 2 || (known > 0 && known == named);
}

// Needs a real field: kNotImported is -1 and no index into the table.
std::string_view fieldCodeName(int field) { return kCodeNames[static_cast<std::size_t>(field)]; }

// Case counts here: "coauthors" gives nothing, though guessColumn accepts it.
std::optional<int> fieldOfCodeName(std::string_view name) {
  for (int field = 0; field < kFieldCount; ++field)
    if (kCodeNames[static_cast<std::size_t>(field)] == name) return field;
  return std::nullopt;
}

}  // namespace catalog
