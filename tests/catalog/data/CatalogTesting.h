// Helpers for the catalogue data tests: a notice recorder, records made from a few
// texts, and a fixture that puts the program-wide ordering settings into the state the
// program runs with before every test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/CatalogRecord.h"
#include "catalog/data/Ordering.h"
#include "catalog/data/PrintFieldSet.h"
#include "platform/base/Notice.h"

namespace platform {

inline void PrintTo(const Notice& n, std::ostream* os) {
  *os << "{" << n.caption << ": \"" << n.text << "\", icon " << static_cast<int>(n.icon) << ", owner "
      << static_cast<int>(n.owner) << "}";
}

}  // namespace platform

namespace catalogtest {

class RecordedNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override { seen.push_back(notice); }
  std::vector<platform::Notice> seen;
};

// A record made the way the program makes one: fourteen fields, the given ones first.
inline std::unique_ptr<catalog::CatalogRecord> makeRecord(std::initializer_list<std::string_view> fields) {
  auto record = std::make_unique<catalog::CatalogRecord>();
  for (int i = 0; i < catalog::kFieldCount; ++i)
    record->appendField(i < static_cast<int>(fields.size()) ? fields.begin()[i] : std::string_view());
  return record;
}

// A record made for `catalog` as the program makes one: numbered at once.
inline std::unique_ptr<catalog::CatalogRecord> makeRecordFor(catalog::CatalogFile& catalog,
                                                             std::initializer_list<std::string_view> fields) {
  auto record = makeRecord(fields);
  catalog.number(*record);
  return record;
}

// Files a record that must fit.
inline void file(catalog::CatalogFile& catalog, std::unique_ptr<catalog::CatalogRecord> record) {
  ASSERT_EQ(catalog.addRecord(std::move(record)), nullptr);
}

// Titles of a letter's records, in order.
inline std::vector<std::string> titlesOf(const catalog::LetterCollection& letter) {
  std::vector<std::string> titles;
  for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
  return titles;
}

inline std::string bytesOf(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

}  // namespace catalogtest
