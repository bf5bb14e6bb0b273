// One open catalogue and everything the program keeps about it while it runs: the records,
// the pick lists with the filter and the records it hides, the search position, the
// colours, the print and transfer options, the records kept for a rescue folder and the
// lock on the data file. It needs no window: what the user is to be told goes to the
// NoticeSink it was given. Every completed change to what it holds goes through one of its
// methods, and its saving and loading keep their own rules (hidden records go back first).
// Each completed change also goes to the session's journal beside the data file (while
// this copy holds the data file's lock), which a later start takes up when this session
// never reached its end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#include <string>
#include <string_view>

#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/data/DataFileLock.h"
#include "catalog/data/Rescue.h"
#include "catalog/details/SearchState.h"
#include "catalog/journal/SessionJournal.h"
#include "catalog/lists/HiddenRecords.h"
#include "catalog/lists/PickLists.h"
#include "catalog/report/ReportOptions.h"
#include "catalog/textio/TextImport.h"
#include "catalog/textio/TextTransferOptions.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

// How loadAnother ended.
enum class LoadAnother {
  Loaded,         // the other file is open (or, unreadable, the previous one again)
  HeldElsewhere,  // another copy works on that file; nothing changed
  KeptOpen,       // the open catalogue could not be saved, so it stays open
};

class CatalogSession {
 public:
  // A session on the program's files in `folder` (the working directory when empty): the
  // default colours, empty lists and an empty catalogue until load().
  explicit CatalogSession(platform::NoticeSink& notices, std::string folder = {},
                          platform::FileSystem& fs = platform::FileSystem::host());
  ~CatalogSession();
  CatalogSession(const CatalogSession&) = delete;
  CatalogSession& operator=(const CatalogSession&) = delete;

  // Locks the data file for this session; false when another copy works on it.
  [[nodiscard]] bool lockDataFile();
  // Lets go of the data file's lock, as the end of the process would (the display is gone).
  void unlockDataFile() { lock_.unlock(); }
  // Reads the colours, the pick lists and the catalogue (one that could not be read leaves
  // an empty catalogue under its name); the search starts over and the lists take the
  // values the records use.
  void load();
  // Puts the hidden records back and saves the catalogue; true when its file holds it.
  bool save();
  // The end of the run: saves the colours, the pick lists and the catalogue, in that
  // order; what could not be stored goes to a new rescue folder, and the notice says where.
  // False when the catalogue could not be saved in its own file.
  bool saveEverything();
  // Saves the catalogue and opens data file `name` in its place; takeUpLastSession() then
  // starts that file's journal.
  [[nodiscard]] LoadAnother loadAnother(const std::string& name);

  // After a load: a journal beside the data file from a session that did not end is put to
  // the user through `apply` (the question's text; true for Yes). Yes applies its changes;
  // No writes the catalogue with them into a rescue folder and says where. A journal of
  // another data file is set aside. Then this session's journal starts. Nothing of this
  // without the data file's lock: another copy may be writing that journal.
  void takeUpLastSession(const std::function<bool(const std::string& question)>& apply);
  // Applies stored changes of a journal in order, through the methods below.
  void replay(std::span<const std::string> changes);

  CatalogFile& catalog() { return catalog_; }
  const CatalogFile& catalog() const { return catalog_; }
  const PickLists& lists() const { return lists_; }
  const HiddenRecords& hidden() const { return hidden_; }
  SearchState& search() { return search_; }
  const ColorScheme& colours() const { return colours_; }
  // Also what the Print Options dialog changes while it is open (the orientation).
  PrintSettings& printSettings() { return print_; }
  const PrintSettings& printSettings() const { return print_; }
  const TextTransferOptions& transferOptions() const { return transfer_; }
  int recordsKeptForRescue() const { return kept_.count(); }

  // Takes record `index` of the current letter out, to be edited; it comes back with
  // fileRecord() or leaves with discardRecord().
  [[nodiscard]] std::unique_ptr<CatalogRecord> takeRecord(int index);
  // Files `record` under its letter; null when filed (or dropped for an empty title), else
  // the record back untouched because its letter is full.
  [[nodiscard]] std::unique_ptr<CatalogRecord> fileRecord(std::unique_ptr<CatalogRecord> record);
  // A record taken out, or never filed, leaves the catalogue for good.
  void discardRecord(std::unique_ptr<CatalogRecord> record);
  // Destroys record `index` of the current letter.
  void deleteRecord(int index);
  // Keeps a copy of `record` for later pastes.
  void copyRecord(const CatalogRecord& record);
  // Keeps a record that no letter takes at the end of the run for the rescue folder; a
  // record without a title (a blank new one, one cleared by Delete) is dropped.
  void keepForRescue(std::unique_ptr<CatalogRecord> record);

  // Adds a value to a pick list (and to its filter selection); false when the list is full.
  [[nodiscard]] bool addPickValue(ListKind kind, std::string_view text);
  // Makes `items` the lists' items (the Lists dialog's OK).
  void replacePickItems(const ListItems& items);
  // Takes `text` out of the filter selection of list `kind` (a value the user deleted).
  void dropFromFilter(ListKind kind, std::string_view text);
  // Makes `selections` the filter and hides the records it refuses.
  void applyFilter(const FilterSelections& selections);
  // Gives every hidden record back: no filter is applied any more.
  void showAllRecords() { hidden_.restoreHidden(catalog_); }

  void setColours(const ColorScheme& colours);
  // Confirmed print options become the session's: the printed fields and orientation too.
  void adoptPrintOptions(const ReportOptions& options);
  void setTransferOptions(const TextTransferOptions& options) { transfer_ = options; }
  // Adds the records `source` holds (importText, by position or by `plan`); their values
  // join the pick lists and those the applied filter refuses are hidden. The lines that
  // gave no record go to `leftOver` when there is one.
  ImportOutcome importRecords(TextSource& source, const TextTransferOptions& options, platform::Progress& progress);
  ImportOutcome importRecords(TextSource& source, const TextTransferOptions& options, const ColumnPlan& plan,
                              platform::Progress& progress, LeftOverLines* leftOver = nullptr);

  // Where the program's file `name` lives for this session.
  std::string pathOf(const std::string& name) const { return pathInFolder(folder_, name); }

 private:
  // Adds the values the records use to the pick lists; a full list that refuses some says so.
  void mergeListValues();
  // Re-applies the filter, if one is applied, to what the catalogue holds now.
  void hideFilteredAgain();
  struct RescueWhat {
    bool catalogue;
    bool lists;
  };
  // Writes what the end could not store into a new rescue folder, with the records kept
  // for rescue, and says where; false when it could not be kept.
  bool rescue(RescueWhat what);
  // No to the question: the catalogue with `changes` goes to a rescue folder, and the
  // catalogue, lists and colours are as they were.
  void rescueLastSession(std::span<const std::string> changes);
  // Hands a completed change to the journal.
  void journalChange();
  // The journal is no longer needed: what it kept is in the files.
  void endJournal();

  platform::NoticeSink& notices_;
  std::string folder_;
  platform::FileSystem& fs_;
  CatalogFile catalog_;
  PickLists lists_;
  HiddenRecords hidden_;
  SearchState search_;
  ColorScheme colours_ = defaultColorScheme();
  PrintSettings print_;
  TextTransferOptions transfer_;
  KeptRecords kept_;
  DataFileLock lock_;
  // Null while no journal is kept (no lock on the data file).
  std::unique_ptr<SessionJournal> journal_;
  // Records taken out of their letters that have not come back or left yet: until they
  // do, the journal counts them where they were.
  std::vector<const CatalogRecord*> out_;
  // What the list and colour files hold when the next journal starts (after a Load).
  std::optional<JournalBaseline> listFiles_;
};

}  // namespace catalog
