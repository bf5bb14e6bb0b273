// The session's journal: each completed change of the catalogue, the pick lists and the
// colours is appended to ".NAME.journal" beside the data file as it completes and reaches
// the device moments later, so a session that never reaches its end (a kill, a power cut)
// can be taken up at the next start. The data file itself is still written only at the
// end; the journal's key ties it to the data file as it was loaded.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"
#include "platform/base/FileSystem.h"
#include "platform/base/JournalFile.h"

namespace catalog {

// ".DATA.dat.journal" beside data file `dataFile`.
std::string journalFileOf(const std::string& dataFile);
// What ties a journal to data file `dataFile` as it is now: its size and modification
// time (it changes with every save), or that there is no such file.
std::string journalKeyOf(const std::string& dataFile);

// The pick lists and colours a journal counts its changes from: what their files hold.
struct JournalBaseline {
  std::array<std::vector<std::string>, kListKindCount> lists;
  ColorScheme colours{};
};
// The pick lists' items and the colours as they are now.
JournalBaseline currentBaseline(const PickLists& lists, const ColorScheme& colours);

class SessionJournal final : public CatalogObserver {
 public:
  // Watches `catalog`, whose data file is as it was loaded, with `lists` and `colours` as
  // their files hold them. `kept` are the stored changes of an earlier session already
  // replayed onto it: the new journal starts with them.
  SessionJournal(CatalogFile& catalog, const PickLists& lists, const ColorScheme& colours,
                 std::vector<std::string> kept = {}, platform::FileSystem& fs = platform::FileSystem::host());
  // The same where the lists and colours in memory are not what their files hold:
  // `filesHold` is that, and `journaled` what `kept` brings them to; the difference between
  // it and memory is kept at once (another data file was loaded after changes to them).
  SessionJournal(CatalogFile& catalog, const PickLists& lists, const ColorScheme& colours,
                 std::vector<std::string> kept, JournalBaseline filesHold, JournalBaseline journaled,
                 platform::FileSystem& fs = platform::FileSystem::host());
  // Stops watching; the journal stays for the next start.
  ~SessionJournal() override;
  SessionJournal(const SessionJournal&) = delete;
  SessionJournal& operator=(const SessionJournal&) = delete;

  // Appends what changed since the last commit as one change. `heldOutside` are records a
  // window has taken out of their letters for a while (the shown record of the details
  // window): until they are filed again or destroyed they count as where they were.
  void commit(std::span<const CatalogRecord* const> heldOutside = {});
  // Everything is saved in the program's own files: the journal goes (this object then
  // has no more use).
  void discard();
  // What the list and colour files held when the session started.
  const JournalBaseline& baseline() const { return baseline_; }

  void recordFiled(const CatalogRecord& record) override;
  void recordTaken(const CatalogRecord& record) override;

 private:
  struct Taken {
    const CatalogRecord* object;
    std::string fields;
  };
  // Makes the journal file, with the kept changes, unless it is there; false when it cannot be.
  bool open();
  // Writes one stored change, making the journal with the first one.
  void append(const std::string& change);
  // No journal can be kept: said once, on standard error.
  void giveUp();

  CatalogFile& catalog_;
  const PickLists& lists_;
  const ColorScheme& colours_;
  platform::FileSystem& fs_;
  std::string path_;
  std::string key_;
  std::vector<std::string> kept_;
  std::unique_ptr<platform::JournalWriter> writer_;
  bool failed_ = false;
  std::vector<Taken> taken_;
  std::vector<std::string> filed_;
  // The lists and colours as the last commit left them.
  JournalBaseline committed_;
  JournalBaseline baseline_;
};

}  // namespace catalog
