// The details window: all fourteen fields of one record on two facing book pages, modal
// over the contents window. It takes the record the contents window took out of its letter
// (or none, for a new record) and gives it back before it closes; in between the user
// edits it, steps through the whole catalogue with PgUp and PgDn, starts new records,
// deletes, copies and pastes records and searches. The window only moves texts between
// its controls and the record's form; what they mean is DetailsSession's.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/controls/BookColors.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/details/DetailFields.h"
#include "catalog/details/DetailsSession.h"
#include "catalog/details/DetailsView.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/Dialog.h"

namespace catalog {

class DetailsWindow : public platform::ui::Dialog, private DetailsView {
 public:
  // `record` was just taken out of position `index` of the open catalogue's current letter; null
  // opens a new record. Run it with execute(); the record is back in the catalogue (or
  // dropped, as the user chose) when execute() returns, and the letter current before is
  // current again.
  DetailsWindow(platform::ui::Window& parent, CatalogSession& open, int index, std::unique_ptr<CatalogRecord> record);
  ~DetailsWindow() override;
  // The display is gone: files the record as a program end does, without closing anything.
  void fileForLostDisplay();

  // Once the window is shown, selects the search match in field `field`: the length of
  // `text` from the search state's character position (a search from the contents window).
  void selectMatchWhenShown(int field, std::string text);

  // The program is ending: files the record as OK would, but never asks and never stays
  // open; a record without title is filed as it was shown, one that no letter takes is
  // kept for the rescue file.
  void endForProgramEnd() override;

  void setUp() override;
  void command(int id) override;
  bool shadeColorEvent(platform::ui::ColorEvent& event) override;
  bool colorEvent(platform::ui::ColorEvent& event) override;
  void mouseDownEvent(const platform::ui::MouseEvent& event) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;
  void systemCommandEvent(const platform::ui::SystemCommandEvent& event) override;
  void keyDownEvent(const platform::ui::KeyEvent& event) override;

  const DetailsSession& session() const { return *session_; }

 private:
  // DetailsView.
  bool ask(const Question& question) override;
  void notify(const platform::Notice& notice) override;
  void pickValueAdded(ListKind kind, std::string_view text) override;

  void createFieldControls();
  void createButtons();
  void createSpine();
  void fillDropDowns();
  // Puts the session's record into the controls.
  void showRecord();
  RecordForm readForm() const;
  void show(Shown shown);
  void select(const SearchMatch& match);
  FieldControl& field(RecordField f) { return fieldControls_[static_cast<std::size_t>(fieldIndex(f))]; }

  void commitAndClose();
  void cancelEdits();
  void deleteShownRecord();
  void searchRecords();
  void openWindowMenu();
  void copyRecord();
  void pasteRecord();
  void printShownRecord();

  std::vector<std::unique_ptr<platform::ui::Control>> controls_;
  std::vector<FieldControl> fieldControls_;
  std::array<PickBox*, kListKindCount> dropDowns_{};
  std::unique_ptr<BookSpine> spine_;
  CatalogSession& open_;
  std::unique_ptr<DetailsSession> session_;
  int matchField_ = -1;
  std::optional<std::string> matchText_;

  BookColors colors_;
  ColorPair topLine_;
  ColorPair otherFields_;
};

}  // namespace catalog
