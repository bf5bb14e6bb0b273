/*
 * Builds the window's controls and turns its commands into calls on a DetailsSession. readForm()
 * gathers the texts of the field controls, the session decides what becomes of them, and its
 * answer, a Shown or a Leaving, tells the window whether to refill the controls, move the focus,
 * select a match or end. The session calls back through DetailsView for questions, notices and new
 * pick list values, so the controls have to exist before it does. Choices in the window menu come
 * back as system commands.
 */
#include "catalog/details/DetailsWindow.h"

#include "catalog/colors/ColorScheme.h"
#include "catalog/controls/AboutDialog.h"
#include "catalog/controls/HelpDialog.h"
#include "catalog/controls/PrivateMessages.h"
#include "catalog/details/DetailDialog.h"
#include "catalog/details/DetailsMessages.h"
#include "catalog/details/MessageBoxPrompts.h"
#include "catalog/details/SearchDialog.h"
#include "catalog/lists/PickLists.h"
#include "catalog/report/PrintJob.h"
#include "platform/ui/HelpViewer.h"

namespace catalog {

using namespace platform::ui;

namespace {

// The pick list a field's drop-down shows, if the field has one.
std::optional<ListKind> listOfField(int field) {
  // The known mapping runs from list to field, so the reverse is found by trying each kind; a
  // field that no list names gets a plain cell.
  for (const ListKind kind : kListKinds)
    if (fieldIndex(fieldOfList(kind)) == field) return kind;
  return std::nullopt;
}

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The help dialog of a right click on the window itself.
constexpr const char* kWindowHelp = "133";

}  // namespace

DetailsWindow::DetailsWindow(Window& parent, CatalogSession& open, int index, std::unique_ptr<CatalogRecord> record)
    : Dialog(&parent, detailDialog()), open_(open) {
  // The colours come first because createFieldControls() already hands topLine_ and otherFields_
  // to the controls.
  const ColorScheme& scheme = open.colours();
  const auto colour = [&](ColorElement element) { return colorOf(scheme, element); };
  colors_ = {colour(ColorElement::DWWindowBackground),
             {colour(ColorElement::DWLabelsText), colour(ColorElement::DWLabelsBackground)},
             colour(ColorElement::DWPages),
             colour(ColorElement::DWToolBar)};
  topLine_ = {colour(ColorElement::DWTopLineText), colour(ColorElement::DWTopLineBackground)};
  otherFields_ = {colour(ColorElement::DWOtherFieldsText), colour(ColorElement::DWOtherFieldsBackground)};
  createFieldControls();
  createButtons();
  // Made last: the session may call pickValueAdded(), which goes through dropDowns_. The cast is
  // written out because DetailsView is a private base, which make_unique could not convert to by
  // itself.
  session_ = std::make_unique<DetailsSession>(open, index, std::move(record), static_cast<DetailsView&>(*this));
}

DetailsWindow::~DetailsWindow() {
  // Whatever way the window went, the record goes back before the controls go.
  session_.reset();
}

// Adds exactly one FieldControl per field, in field order, so a position in fieldControls_ is the
// field's index. showRecord(), readForm(), field() and select() rely on this.
void DetailsWindow::createFieldControls() {
  fieldControls_.reserve(kFieldCount);
  for (int f = 0; f < kFieldCount; ++f) {
    const int id = detailId::fields[static_cast<std::size_t>(f)];
    const int capacity = kFieldCapacity[static_cast<std::size_t>(f)];
    if (const std::optional<ListKind> kind = listOfField(f)) {
      auto box = std::make_unique<PickBox>(*this, id, capacity, otherFields_);
      // A plain pointer beside the owning one in controls_; moving the unique_ptr below does not
      // move the box, so it stays valid. Both uses of `box` must come before that move, which
      // leaves it null.
      dropDowns_[static_cast<std::size_t>(slotOf(*kind))] = box.get();
      fieldControls_.emplace_back(*box);
      controls_.push_back(std::move(box));
      continue;
    }
    auto cell = std::make_unique<FieldCell>(*this, id, capacity);
    // Only the title wears the top line's colours. The conditional yields the member itself, not a
    // temporary copy.
    sendPointer(*cell, kSetCellColors, f == fieldIndex(RecordField::title) ? topLine_ : otherFields_);
    if (f == fieldIndex(RecordField::published)) cell->setCharacterFilter(isDigit);
    fieldControls_.emplace_back(*cell);
    controls_.push_back(std::move(cell));
  }
}

// Buttons are only owned here; they are told apart by id in command(), so their order in controls_
// carries no meaning.
void DetailsWindow::createButtons() {
  for (const int id : {detailId::ok, detailId::help, detailId::about, detailId::remove, detailId::cancel,
                       detailId::newRecord, detailId::previous, detailId::next, detailId::search, detailId::print,
                       detailId::windowMenuBox})
    controls_.push_back(std::make_unique<CommandButton>(*this, id));
}

void DetailsWindow::setUp() {
  Dialog::setUp();
  fillDropDowns();
  showRecord();
  createSpine();
}

void DetailsWindow::createSpine() {
  spine_ = placeSpine(*this, detailId::spine, detailId::leftPage, detailId::rightPage);
}

// Each kind needs a field of its own among the fourteen; without one its slot would stay null and
// be dereferenced here and in pickValueAdded().
void DetailsWindow::fillDropDowns() {
  for (const ListKind kind : kListKinds) {
    dropDowns_[static_cast<std::size_t>(slotOf(kind))]->setStrings(open_.lists().list(kind).items.texts());
  }
}

// Only stores the request, so call it before execute(): showRecord() posts the message and
// userMessage() carries it out.
void DetailsWindow::selectMatchWhenShown(int field, std::string text) {
  matchField_ = field;
  matchText_ = std::move(text);
}

void DetailsWindow::showRecord() {
  const RecordForm& form = session_->formToShow();
  for (std::size_t i = 0; i < fieldControls_.size(); ++i) fieldControls_[i].setText(form.fields[i]);
  // Selected once the window is on the screen, so the selection is not lost to its showing.
  if (matchText_ && matchField_ >= 0 && matchField_ < kFieldCount) post(kDetailsOnMatch);
}

RecordForm DetailsWindow::readForm() const {
  RecordForm form;
  for (std::size_t i = 0; i < fieldControls_.size(); ++i) form.fields[i] = fieldControls_[i].text();
  return form;
}

// Unchanged leaves the controls alone, so texts typed but not yet taken stay visible.
void DetailsWindow::show(Shown shown) {
  switch (shown) {
    case Shown::Unchanged:
      break;
    case Shown::Record:
      showRecord();
      break;
    case Shown::BlankTitle:
      showRecord();
      field(RecordField::title).setFocus();
      break;
    case Shown::Match:
      showRecord();
      // Comes after showRecord(), because the range counts characters in the matched record's
      // text, not in the one shown before.
      select(session_->match());
      break;
  }
}

// A field outside 0 to 13, such as -1, selects nothing.
void DetailsWindow::select(const SearchMatch& match) {
  if (match.field >= 0 && match.field < kFieldCount)
    fieldControls_[static_cast<std::size_t>(match.field)].selectRange(match.start, match.length);
}

// The window's own OK and Cancel buttons have ids different from IDOK and IDCANCEL, the ids
// Windows dialogs give to Enter and Esc, so both pairs are handled. Dialog::command() is not
// called; the dialog ends only through endDialog() in the methods below.
void DetailsWindow::command(int id) {
  switch (id) {
    case detailId::ok:
    case IDOK:
      commitAndClose();
      break;
    case detailId::cancel:
    case IDCANCEL:
      cancelEdits();
      break;
    case detailId::newRecord:
      // Moves that leave the record, like this one, stepping and searching, pass the current texts
      // along so that the session can deal with the edits first.
      show(session_->newRecord(readForm()));
      break;
    case detailId::previous:
      show(session_->step(readForm(), StepDirection::Previous));
      break;
    case detailId::next:
      show(session_->step(readForm(), StepDirection::Next));
      break;
    case detailId::remove:
      deleteShownRecord();
      break;
    case detailId::search:
      searchRecords();
      break;
    case detailId::help:
      showHelp(this, "tomevox.hlp");
      break;
    case detailId::windowMenuBox:
      openWindowMenu();
      break;
    case detailId::about:
      showAbout(*this);
      break;
    case detailId::print:
      printShownRecord();
      break;
    default:
      break;
  }
}

// Only Closed ends the dialog. FixYear puts the focus on the published year and keeps what was
// typed, while ShowsRecord refills all controls from the session.
void DetailsWindow::commitAndClose() {
  switch (session_->commit(readForm())) {
    case Leaving::Closed:
      endDialog(IDOK);
      break;
    case Leaving::FixYear:
      field(RecordField::published).setFocus();
      break;
    case Leaving::ShowsRecord:
      showRecord();
      break;
    case Leaving::StaysOpen:
      break;
  }
}

// Passes no form, so the session learns nothing of the texts in the controls.
void DetailsWindow::cancelEdits() {
  switch (session_->cancel()) {
    case Leaving::Closed:
      endDialog(IDCANCEL);
      break;
    case Leaving::ShowsRecord:
      showRecord();
      break;
    case Leaving::FixYear:
    case Leaving::StaysOpen:
      break;
  }
}

// Makes the same session call as endForProgramEnd(), but does not look at isModal() and does not
// end the dialog.
void DetailsWindow::fileForLostDisplay() { session_->finishForProgramEnd(readForm()); }

void DetailsWindow::endForProgramEnd() {
  if (!isModal()) return;
  // The controls are read before endDialog(), while they still hold the user's texts.
  session_->finishForProgramEnd(readForm());
  endDialog(IDOK);
}

void DetailsWindow::deleteShownRecord() {
  // On No the session is not called. On Yes it gets no form, since the texts belong to the record
  // being deleted.
  if (ask(deleteQuestion())) show(session_->deleteShown());
}

void DetailsWindow::searchRecords() {
  // Just a starting value; askSearch() sets the scope whenever it returns true.
  SearchScope scope = SearchScope::AllFields;
  if (askSearch(*this, open_.search(), scope)) show(session_->search(readForm(), scope));
}

void DetailsWindow::openWindowMenu() {
  const std::optional<Rect> box = itemRect(detailId::windowMenuBox);
  // The menu hangs from the lower left corner of its box, or from the top left of the client area
  // if the box has no rectangle.
  const Point anchor = box ? Point{box->left, box->bottom} : clientToScreen({0, 0});
  const int chosen = runWindowMenu(*this, anchor, session_->canPaste() ? PasteItem::Enabled : PasteItem::Grayed);
  // The choice goes back to this window as a system command and reaches copyRecord() or
  // pasteRecord() through systemCommandEvent(); 0 means that nothing was chosen.
  if (chosen != 0) send(WM_SYSCOMMAND, chosen);
}

// Copying changes nothing on display, so the result is dropped. The form is passed so that the
// copy can include unconfirmed edits.
void DetailsWindow::copyRecord() { (void)session_->copyRecord(readForm()); }

void DetailsWindow::pasteRecord() {
  // Tested again although the menu grays the item, because the command arrives as a message; with
  // nothing to paste, no question appears.
  if (session_->canPaste() && ask(pasteQuestion())) show(session_->pasteRecord());
}

bool DetailsWindow::shadeColorEvent(ColorEvent& event) {
  const int id = event.request.controlId;
  answerBookShade(event.request, colors_, id == detailId::leftPage || id == detailId::rightPage, BackgroundMode::Opaque);
  return true;
}

bool DetailsWindow::colorEvent(ColorEvent& event) {
  ColorRequest& request = event.request;
  // The drop-down lists open on the page colour.
  if (request.kind != ColorKind::ListBox) return answerBookColors(request, colors_);
  // Only the background changes; the text colour and background mode are handed back as they came.
  request.setColors(request.textColor, colors_.pages, request.backgroundMode);
  request.brush = Brush::solid(colors_.pages);
  return true;
}

void DetailsWindow::mouseDownEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Right) showHelpDialog(*this, kWindowHelp);
  else Dialog::mouseDownEvent(event);
}

// Selects the match requested by selectMatchWhenShown(): with the text "sea" and charPos 4, three
// characters from position 4. The request is then cleared, so later calls of showRecord() post
// nothing, and a second message already waiting selects nothing.
Result DetailsWindow::userMessage(const UserMessage& message) {
  if (message.number() != kDetailsOnMatch) return Dialog::userMessage(message);
  if (matchText_ && matchField_ >= 0 && matchField_ < kFieldCount) {
    fieldControls_[static_cast<std::size_t>(matchField_)].selectRange(open_.search().charPos,
                                                                        static_cast<int>(matchText_->size()));
  }
  matchText_.reset();
  matchField_ = -1;
  return 0;
}

void DetailsWindow::systemCommandEvent(const SystemCommandEvent& event) {
  Dialog::systemCommandEvent(event);
  if (event.command == kOpenWindowMenu) openWindowMenu();
  else if (event.command == detailId::copyRecord) copyRecord();
  else if (event.command == detailId::pasteRecord) pasteRecord();
}

// Posted rather than sent, so this key event is finished before the menu starts its own modal run.
void DetailsWindow::keyDownEvent(const KeyEvent& event) {
  // Alt+Space while no control has the focus.
  if (event.alt && event.key == VK_SPACE) post(WM_SYSCOMMAND, kOpenWindowMenu);
  else Dialog::keyDownEvent(event);
}

bool DetailsWindow::ask(const Question& question) { return askQuestion(this, question); }

void DetailsWindow::notify(const platform::Notice& notice) { showNotice(this, notice); }

void DetailsWindow::pickValueAdded(ListKind kind, std::string_view text) {
  dropDowns_[static_cast<std::size_t>(slotOf(kind))]->addString(text);
}

}  // namespace catalog

namespace catalog {

// The temporary form lives until printRecord() returns, so its fields are valid only during that
// call.
void DetailsWindow::printShownRecord() {
  // What the controls show now, edits not yet confirmed included.
  printRecord(*this, open_, readForm().fields);
}

}  // namespace catalog
