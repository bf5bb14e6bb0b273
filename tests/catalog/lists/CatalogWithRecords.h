// A catalogue and pick lists for the tests of the lists against records, in a temporary
// working directory: filed records given by their title and the four fields the lists
// collect; any notice from the catalogue fails the test. A filter may hide some of them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/lists/HiddenRecords.h"
#include "catalog/lists/PickLists.h"

namespace listtest {

class NoNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override { ADD_FAILURE() << "unexpected notice: " << notice.text; }
};

struct Entry {
  const char* title;
  const char* author;
  const char* category;
  const char* publisher;
  const char* location;
};

class CatalogWithRecords {
 public:
  void file(const Entry& e) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->setField(catalog::RecordField::title, e.title);
    record->setField(catalog::RecordField::author, e.author);
    record->setField(catalog::RecordField::category, e.category);
    record->setField(catalog::RecordField::publisher, e.publisher);
    record->setField(catalog::RecordField::location, e.location);
    ASSERT_EQ(catalog.addRecord(std::move(record)), nullptr);
  }

  std::vector<std::string> items(catalog::ListKind kind) const { return lists.list(kind).items.texts(); }
  std::vector<std::string> selected(catalog::ListKind kind) const { return lists.list(kind).selected.texts(); }

  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  NoNotices notices;
  catalog::CatalogFile catalog{notices};
  catalog::HiddenRecords hidden;
  catalog::PickLists lists;
};

}  // namespace listtest
