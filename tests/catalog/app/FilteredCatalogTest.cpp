// The contents window with a filter in force: the Filters dialog hides records from the
// window, and no hidden record is ever lost, whatever the user does meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/controls/HelpButton.h"
#include "catalog/lists/FiltersDialog.h"
#include "catalog/lists/ListsDialog.h"
#include "catalog/lists/PickLists.h"
#include "platform/ui/ListBox.h"

using namespace platform::ui;
using namespace platform::testing;
using Texts = std::vector<std::string>;
namespace fid = catalog::filtersId;

namespace {

constexpr int kDetailsTitle = 601, kDetailsOk = 152, kDetailsCancel = 151;

// A control of another type throws std::bad_cast here, which fails the running test, so callers
// need no check of their own.
ListBox& box(Dialog& d, int id) { return dynamic_cast<ListBox&>(*d.control(id)); }

class Quiet final : public platform::NoticeSink {
  void notify(const platform::Notice&) override {}
};

// Every title stored in the data file `name`, in file order.
Texts storedTitles(const std::string& name) {
  // Declared before the file that is given it, so that it outlives the file.
  Quiet quiet;
  catalog::CatalogFile file(quiet);
  // Reads the disk into a catalogue of its own, so the running window's filter has no part in the
  // result and hidden records are counted too.
  file.loadFrom(name);
  Texts titles;
  for (const auto& letter : file.letters())
    for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
  return titles;
}

// Works the Filters dialog and reads back what the window's catalogue holds. filedTitles leaves
// hidden records out and storedTitles has them, and the two together tell a hidden record from a
// lost one.
class FilteredCatalogTest : public testsupport::CatalogFixture {
 protected:
  // Lets only `authors` through in the Filters dialog.
  void showOnlyAuthors(const Texts& authors) {
    // The script is queued first and runs inside the click below, because the dialog is modal.
    // That is also why it may capture authors by reference.
    ui.expectDialog("FILTERS_DLG").run([&](Dialog& d) {
      EXPECT_EQ(d.caption(), "SET FILTERS FOR DISPLAYED RECORDS");
      // Clears what an earlier filter left selected, so that the new filter is authors and nothing
      // more.
      click(d, fid::unselectAll);
      for (const std::string& author : authors) {
        box(d, fid::allItems).setSelectedIndex(box(d, fid::allItems).findStringExact(author));
        click(d, fid::add);
      }
      // The count agrees when each name was found in the list and added once.
      EXPECT_EQ(box(d, fid::selectedItems).count(), static_cast<int>(authors.size()));
      click(d, IDOK);
    });
    click(contents(), catalog::bookId::filters);
  }
  Texts filedTitles() {
    Texts titles;
    for (const auto& letter : contents().catalog().letters())
      for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
    return titles;
  }
};

}  // namespace

TEST_F(FilteredCatalogTest, FiltersHideRecordsUntilTheNextOkAndCancelChangesNothing) {
  writeCatalog({"Anna|Tolstoy", "Brothers|Dostoevsky", "Bees|Tolstoy", "Cosmos|Sagan"});
  startProgram();
  showOnlyAuthors({"Tolstoy", "Sagan"});
  // Brothers, the one title by Dostoevsky, has left the window's catalogue.
  EXPECT_EQ(filedTitles(), (Texts{"Anna", "Bees", "Cosmos"}));
  EXPECT_EQ(contents().firstIndex(), 0);

  ui.expectDialog("FILTERS_DLG").run([](Dialog& d) {
    // The dialog opens with the filter in force, sorted by name and not in the order the authors
    // were added.
    EXPECT_EQ(box(d, fid::selectedItems).strings(), (Texts{"Sagan", "Tolstoy"}));
    click(d, fid::unselectAll);
  }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::filters);
  // The selection was emptied before Cancel, so the same three titles show that nothing is applied
  // before OK.
  EXPECT_EQ(filedTitles(), (Texts{"Anna", "Bees", "Cosmos"}));

  ui.expectDialog("FILTERS_DLG").run([](Dialog& d) {
    click(d, fid::unselectAll);
    click(d, IDOK);
  });
  click(contents(), catalog::bookId::filters);
  // An empty selection lets no record through; it does not switch the filter off.
  EXPECT_EQ(filedTitles(), Texts{});

  ui.expectDialog("FILTERS_DLG").run([](Dialog& d) {
    click(d, fid::selectAll);
    // Unknown is offered as well, though no record here has it as its author.
    EXPECT_EQ(box(d, fid::selectedItems).strings(), (Texts{"Dostoevsky", "Sagan", "Tolstoy", "Unknown"}));
    // Delete removes the selected line and selects the one now in its place.
    box(d, fid::selectedItems).setSelectedIndex(1);
    click(d, fid::remove);
    EXPECT_EQ(box(d, fid::selectedItems).strings(), (Texts{"Dostoevsky", "Tolstoy", "Unknown"}));
    EXPECT_EQ(box(d, fid::selectedItems).selectedIndex(), 1);
    box(d, fid::selectedItems).setSelectedIndex(2);
    click(d, fid::remove);
    EXPECT_EQ(box(d, fid::selectedItems).selectedIndex(), 1);
    box(d, fid::selectedItems).setSelectedIndex(-1);
    click(d, fid::remove);  // nothing selected: nothing happens
    EXPECT_EQ(box(d, fid::selectedItems).count(), 2);
    click(d, IDOK);
  });
  click(contents(), catalog::bookId::filters);
  // Dostoevsky and Tolstoy are left in the filter, so Brothers is back and Cosmos, by Sagan, is
  // hidden.
  EXPECT_EQ(filedTitles(), (Texts{"Anna", "Bees", "Brothers"}));
}

TEST_F(FilteredCatalogTest, TheFiltersButtonShowsWhileRecordsAreHiddenAndSaysHowMany) {
  writeCatalog({"Anna|Tolstoy", "Brothers|Dostoevsky", "Bees|Tolstoy", "Cosmos|Sagan"});
  startProgram();
  auto& filters = dynamic_cast<catalog::HelpButton&>(*contents().control(catalog::bookId::filters));
  // Right-clicking the button opens its help as dialog 260. The script copies the text out while
  // the dialog is up, since it is closed by the time rightClick returns.
  auto helpText = [&] {
    std::string text;
    ui.expectDialog("260").run([&](Dialog& d) { text = d.itemText(-1); }).endWith(IDOK);
    rightClick(contents(), catalog::bookId::filters);
    return text;
  };
  EXPECT_FALSE(filters.isLatched());
  EXPECT_EQ(helpText().find("hides"), std::string::npos);

  showOnlyAuthors({"Tolstoy"});
  EXPECT_TRUE(filters.isLatched());
  // Brothers and Cosmos are the 2 hidden out of 4 records.
  EXPECT_NE(helpText().find("The filter now hides 2 records."), std::string::npos);

  // A filter that lets everything through hides nothing.
  ui.expectDialog("FILTERS_DLG").run([](Dialog& d) {
    click(d, fid::selectAll);
    click(d, IDOK);
  });
  click(contents(), catalog::bookId::filters);
  // The latch follows the number of hidden records, not whether the dialog was ended with OK.
  EXPECT_FALSE(filters.isLatched());
}

TEST_F(FilteredCatalogTest, NoHiddenRecordIsEverLost) {
  // whileFiltered runs with the filter already set and queues its own dialogs before the click
  // that opens them.
  struct Case {
    const char* name;
    std::function<void()> whileFiltered;
    Texts hiddenAfter;  // records still hidden in the window at the end
  };
  const Case cases[] = {
      {"the program ends", [] {}, {"Hidden"}},
      {"a record is filed into a letter full with its hidden records",
       [this] {
         ui.expectDialog("DETAIL_DLG").run([this](Dialog& d) {
           d.focusItem(kDetailsTitle);
           typeKeys("Hz");
           // Queued from inside the details script, because the box comes up on the OK two lines
           // below.
           ui.expectMessageBox("WARNING").withText(catalog::letterFullNotice('H').text);
           click(d, kDetailsOk);
           // A refused record keeps the details window open, so the script has to leave it by
           // Cancel.
           EXPECT_TRUE(d.isModal());
           click(d, kDetailsCancel);
         });
         // The index one past the last record opens an empty entry, which makes Hz a new record.
         contents().openDetails(contents().catalog().current().count());
       },
       {"Hidden"}},
      {"a text file is imported into a letter full with its hidden records",
       [this] {
         testsupport::writeFile("in.txt", "Hz\tTolstoy\r\n");
         ui.expectDialog("EXP_IMP_DLG").run([](Dialog& d) { click(d, IDOK); });
         ui.expectFileDialog("in.txt");
         ui.expectMessageBox("Information")
             .withText("Import Completed.\r0 records added.\r1 record was not added: their letter holds 16380 records.");
         click(contents(), catalog::bookId::importText);
       },
       {"Hidden"}},
      {"another data file is loaded",
       [this] {
         ui.expectFileDialog("OTHER.dat");
         click(contents(), catalog::bookId::load);
         // Both titles are by Sagan, whom the filter shut out, so seeing them shows that loading a
         // file drops the filter.
         EXPECT_EQ(filedTitles(), (Texts{"Other one", "Other two"}));
       },
       {}},
      {"the Lists dialog is asked to delete a value only hidden records use",
       [this] {
         ui.expectMessageBox("WARNING").withText("Item cannot be deleted - used in a catalog.");
         ui.expectDialog("CATEGORIES_DLG").run([](Dialog& d) {
           box(d, catalog::listsId::list).setSelectedIndex(box(d, catalog::listsId::list).findStringExact("Sagan"));
           click(d, catalog::listsId::remove);
           click(d, IDOK);
         });
         click(contents(), catalog::bookId::lists);
         EXPECT_TRUE(session->lists().list(catalog::ListKind::Authors).items.contains("Sagan"));
       },
       {"Hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case, so that no case finds the files of the one before. The relative
    // names below are looked up in it.
    testsupport::TempDir scratch(testsupport::TempDir::Enter::Yes);
    writeCatalog({"Other one|Sagan", "Other two|Sagan"});
    // writeCatalog writes DATA.dat, so the second data file has to be made and renamed before the
    // real one is written.
    std::filesystem::rename("DATA.dat", "OTHER.dat");
    // 'H' holds as many records as a letter can, one of them by the author filtered away.
    std::vector<std::string> entries(catalog::LetterCollection::kMaxCount - 1, "Holder|Tolstoy");
    entries.push_back("Hidden|Sagan");
    entries.push_back("Anna|Tolstoy");
    writeCatalog(entries);
    startProgram();
    showOnlyAuthors({"Tolstoy"});
    // With a limit of 16380, the window shows 16379 records of H; the hidden one fills the last
    // place.
    EXPECT_EQ(contents().catalog().letter('H').count(), catalog::LetterCollection::kMaxCount - 1);

    c.whileFiltered();
    Texts shown = filedTitles();
    for (const std::string& title : c.hiddenAfter) EXPECT_EQ(std::count(shown.begin(), shown.end(), title), 0);
    // Closing saves the catalogue, and the frame must be gone before the next case starts the
    // program again.
    closeProgram();
    frame.reset();

    const Texts stored = storedTitles("DATA.dat");
    // The total catches a record stored twice as well as a lost one.
    EXPECT_EQ(stored.size(), entries.size());
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "Hidden"), 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), "Hz"), 0);
  }
}
