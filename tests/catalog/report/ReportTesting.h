// Small catalogues for the report tests: records placed straight into the 26 letters, as
// a loaded data file leaves them, and the text a body writes to a file.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "catalog/data/LetterCollection.h"
#include "catalog/data/Ordering.h"
#include "catalog/report/ReportText.h"

namespace reporttest {

// The letters with one record per entry, each of the given fields (the rest empty, or
// missing when `fieldCount` is smaller), filed under its title's letter in the order given.
struct TestRecord {
  std::initializer_list<std::string_view> fields;
  int fieldCount = catalog::kFieldCount;
};

inline catalog::Letters lettersOf(std::initializer_list<TestRecord> records) {
  catalog::Letters letters;
  for (const TestRecord& entry : records) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    for (int i = 0; i < entry.fieldCount; ++i)
      record->appendField(i < static_cast<int>(entry.fields.size()) ? entry.fields.begin()[i] : std::string_view());
    const char letter = catalog::letterOf(*record);
    letters[static_cast<std::size_t>(letter - 'A')].appendLoaded(std::move(record));
  }
  return letters;
}

inline std::string rowsText(const catalog::RowsBody& body) {
  platform::MemorySink sink;
  platform::NoProgress progress;
  EXPECT_EQ(catalog::writeRowsText(body, sink, progress), catalog::ReportTextResult::Written);
  return {sink.bytes().begin(), sink.bytes().end()};
}

inline std::string tableText(const catalog::TableBody& body) {
  platform::MemorySink sink;
  platform::NoProgress progress;
  EXPECT_EQ(catalog::writeTableText(body, sink, progress), catalog::ReportTextResult::Written);
  return {sink.bytes().begin(), sink.bytes().end()};
}

}  // namespace reporttest
