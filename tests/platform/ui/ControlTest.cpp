// Controls bound by id: binding before and after the dialog makes its widgets, program
// overrides of the control's messages with the platform's default processing behind
// them, colour requests, list controls, and the frame's close path.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Message.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/ShadedPanel.h"
#include "platform/ui/Static.h"
#include "platform/ui/Timer.h"
#include "platform/ui/detail/DialogData.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Panel 127 spans x 4 to 162 and y 2 to 102 in dialog units, so other controls lie on top of it.
// List 235 is sorted and takes several selections, while 236 does neither. Controls 241 to 243
// start out disabled for the test of grey labels.
constexpr ControlTemplate kControls[] = {
    {127, ControlKind::ShadedPanel, nullptr, 4, 2, 158, 100, 0, 0},
    {125, ControlKind::Static, "A", 6, 3, 6, 8, style::Centered, 0},
    {601, ControlKind::Edit, nullptr, 7, 23, 150, 12, style::TabStop | style::Border | style::ReadOnly, 79},
    {170, ControlKind::PushButton, "A", 170, 2, 11, 9, style::TabStop, 0},
    {211, ControlKind::ComboBox, nullptr, 7, 40, 100, 60, style::TabStop | style::Sorted, 40},
    {235, ControlKind::ListBox, nullptr, 7, 110, 100, 60, style::TabStop | style::Sorted | style::MultipleSelection, 0},
    {236, ControlKind::ListBox, nullptr, 110, 110, 80, 60, style::TabStop, 0},
    {241, ControlKind::CheckBox, "Critics", 110, 60, 50, 10, style::Disabled, 0},
    {242, ControlKind::RadioButton, "Notes", 110, 70, 50, 10, style::Disabled, 0},
    {243, ControlKind::Static, "Co-Authors", 110, 80, 50, 8, style::Disabled, 0},
    {803, ControlKind::Custom, "Button", 162, 2, 14, 15, 0, 0},
};
constexpr DialogTemplate kTemplate{"BOOK_DLG", nullptr, 0, 0, 200, 180, "MS Sans Serif", 8, kControls, true,
                                   dialogStyle::Border};

// A contents-like dialog that answers colour requests and logs what reaches it.
class Book : public Dialog {
 public:
  explicit Book(Window* parent) : Dialog(parent, kTemplate) {}
  Result message(Message message, WParam wParam, LParam lParam) override {
    // A colour request is answered in full here: it is logged, gets a teal brush and returns 1
    // without reaching Dialog::message. What is logged further down still goes on to the default.
    if (message == WM_CTLCOLOR || message == shadeColorMessage()) {
      ColorRequest& request = ColorRequest::from(lParam);
      requests.push_back({message == WM_CTLCOLOR ? "ctlcolor" : "shade", request.kind, request.controlId});
      request.brush = Brush::solid({0, 128, 128});
      return 1;
    }
    if (message == WM_RBUTTONDOWN) rightClicks.push_back(Point{pointX(lParam), pointY(lParam)});
    // The range from WM_USER up to 0xBFFF is for private messages. From 0xC000 on come the numbers
    // that are registered by name at run time.
    if (message >= WM_USER && message < 0xC000) userMessages.push_back({message, wParam});
    return Dialog::message(message, wParam, lParam);
  }
  void command(int id) override { commands.push_back(id); }
  // Lets a test refuse the close that the frame asks for.
  bool canClose() override { return closable; }

  struct Request {
    std::string how;
    ColorKind kind;
    int id;
  };
  std::vector<Request> requests;
  std::vector<Point> rightClicks;
  std::vector<std::pair<Message, WParam>> userMessages;
  std::vector<int> commands;
  bool closable = true;
};

// Like the contents window's cells: reports focus changes and double clicks, caret to 0.
class Cell : public Edit {
 public:
  Cell(Dialog& parent, int id) : Edit(parent, id, 78) {}
  Result message(Message message, WParam wParam, LParam lParam) override {
    switch (message) {
      case WM_SETFOCUS: {
        // The default runs first, so that the caret position set afterwards has the last word over
        // any selection made on gaining focus.
        const Result result = defaultMessage(message, wParam, lParam);
        setCaretPosition(0);
        return result;
      }
      case WM_KILLFOCUS:
        // Sent, not posted, so the dialog hears of the loss before the default processing of it.
        // The double click below is posted and is handled only after this handler has returned.
        parent()->send(WM_USER + 1, static_cast<WParam>(id()));
        return defaultMessage(message, wParam, lParam);
      case WM_LBUTTONDBLCLK:
        parent()->post(WM_USER + 7, static_cast<WParam>(id()));
        return 0;
      case WM_RBUTTONDOWN:
        ++rightClicks;
        // Returning without the default ends the click here. The dialog does not see it in its own
        // WM_RBUTTONDOWN log.
        return 0;
      default:
        return Edit::message(message, wParam, lParam);
    }
  }
  int rightClicks = 0;
};

// Like the letter buttons: keeps its caption itself and sends its command on release.
class LetterButton : public Button {
 public:
  LetterButton(Dialog& parent, int id) : Button(parent, id) {}
  // The order matters. While setUpDone is false, reading and clearing the caption go through the
  // default to the real control. Were the flag set first, caption() would return the still empty
  // captionText, and setCaption("") would clear only the copy.
  void setUp() override {
    captionText = caption();
    setCaption("");
    setUpDone = true;
  }
  Result message(Message message, WParam wParam, LParam lParam) override {
    switch (message) {
      case WM_SETTEXT:
        // Until setUp has run, the control itself holds the text. Afterwards only captionText
        // changes, and the control's own caption stays blank.
        if (!setUpDone) return defaultMessage(message, wParam, lParam);
        captionText = reinterpret_cast<const char*>(lParam);
        return 0;
      case WM_GETTEXT: {
        if (!setUpDone) return defaultMessage(message, wParam, lParam);
        // wParam is the size of the buffer with its terminator, so one place is kept free. For "A"
        // and a buffer of 16, min(1, 15) copies one character and the terminator goes to index 1.
        const std::size_t n = std::min(captionText.size(), static_cast<std::size_t>(wParam) - 1);
        captionText.copy(reinterpret_cast<char*>(lParam), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return static_cast<Result>(n);
      }
      case BM_SETSTATE:
        // The flag follows the state the button is given, and the default still runs so that the
        // control changes too.
        pressed = wParam != 0;
        return defaultMessage(message, wParam, lParam);
      case WM_LBUTTONUP:
        // Only a press that is still held gives a command. The flag is cleared first, so one press
        // cannot give two.
        if (pressed) {
          pressed = false;
          parent()->post(WM_COMMAND, static_cast<WParam>(id()));
        }
        return 0;
      case WM_MOUSEMOVE:
        // Leaving the button drops the press, and moving back in does not restore it here.
        if (!clientRect().contains({pointX(lParam), pointY(lParam)})) pressed = false;
        return 0;
      case WM_PAINT: {
        WindowPaint dc(*this);
        // The whole client area is painted and the default is not called, so nothing of the
        // standard button look is drawn.
        dc.fillRect(clientRect(), Brush::solid({255, 255, 0}));
        ++paints;
        return 0;
      }
      default:
        return Button::message(message, wParam, lParam);
    }
  }
  std::string captionText;
  bool setUpDone = false;
  bool pressed = false;
  int paints = 0;
};

class ControlTest : public ::testing::Test {
 protected:
  // The frame comes first because it is the dialog's parent, and its client size can be set only
  // once the created dialog has a size. The frame is activated last, when both windows are
  // visible, so that keys and focus work.
  void SetUp() override {
    testApplication();
    frame.create();
    book.create();
    frame.setClientSize(book.windowRect().size());
    frame.show();
    book.show();
    activate(frame);
  }
  UiDriver driver;
  // The order of these members counts: the dialog takes the frame, and both controls take the
  // dialog. They are destroyed in reverse, controls first. Both controls are bound before SetUp
  // creates any widget.
  FrameWindow frame{"TOMEVOX"};
  Book book{&frame};
  Cell cell{book, 601};
  LetterButton letter{book, 170};
};

TEST_F(ControlTest, ControlsBoundBeforeCreationAreSetUpFirst) {
  EXPECT_TRUE(cell.isAttached());
  EXPECT_TRUE(letter.setUpDone);
  EXPECT_EQ(letter.caption(), "A");  // through its own WM_GETTEXT
  EXPECT_EQ(book.itemText(170), "A");
}

TEST_F(ControlTest, ControlsBoundAfterCreationAttachAtOnceAndSetUpFromTheLoop) {
  // The dialog already exists, so the constructor can attach at once. It cannot run the setUp
  // override, because a base constructor does not reach functions of a derived class that is not
  // yet built. That call has to wait for the event loop.
  LetterButton late(book, 170);
  EXPECT_TRUE(late.isAttached());
  EXPECT_FALSE(late.setUpDone);
  processEvents();
  EXPECT_TRUE(late.setUpDone);
}

TEST_F(ControlTest, FocusMessagesReachTheOverrideAroundTheDefault) {
  cell.setText("Dune");
  // The focus is first put elsewhere, so that setFocus on the cell is a real change and sends
  // WM_SETFOCUS.
  book.focusItem(170);
  cell.setFocus();
  processEvents();
  EXPECT_TRUE(cell.hasFocus());
  EXPECT_EQ(cell.selection(), (TextSelection{0, 0}));
  book.focusItem(211);
  processEvents();
  ASSERT_FALSE(book.userMessages.empty());
  // Moving on to the combo box makes the cell send WM_USER + 1 with its own id from WM_KILLFOCUS.
  EXPECT_EQ(book.userMessages.back(), (std::pair<Message, WParam>{WM_USER + 1, 601}));
}

TEST_F(ControlTest, DoubleAndRightClicksReachTheControl) {
  doubleClick(book, 601);
  EXPECT_EQ(book.userMessages.back(), (std::pair<Message, WParam>{WM_USER + 7, 601}));
  rightClick(book, 601);
  EXPECT_EQ(cell.rightClicks, 1);
}

TEST_F(ControlTest, RightClicksLeaveFocusSelectionAndCaretAsTheyWere) {
  ListBox single(book, 236);
  ListBox several(book, 235);
  // The names are added in alphabetical order, so index 2 is "Poetry" in the sorted and in the
  // unsorted list.
  for (ListBox* list : {&single, &several}) {
    for (const char* name : {"Essay", "Novel", "Poetry"}) list->addString(name);
  }
  single.setSelectedIndex(0);
  several.select(0);
  cell.setText("Dune Messiah");
  cell.setFocus();
  processEvents();
  // This comes after the events are processed, since Cell puts the caret at 0 when it gains the
  // focus.
  cell.setCaretPosition(4);

  // Item 2 is clicked while item 0 is selected, so a right click that selected would show in
  // either list.
  rightClickItem(book, 236, 2);
  rightClickItem(book, 235, 2);
  rightClick(book, 170);
  rightClick(book, 211);
  rightClick(book, 601);
  EXPECT_EQ(focusedId(), 601);
  EXPECT_EQ(cell.selection(), (TextSelection{4, 4}));
  EXPECT_EQ(single.selectedIndex(), 0);
  EXPECT_EQ(several.selectedIndices(), (std::vector<int>{0}));
  EXPECT_EQ(cell.rightClicks, 1);
}

TEST_F(ControlTest, ADoubleClickArrivesInTheWindowsOrder) {
  class Probe : public Button {
   public:
    explicit Probe(Dialog& parent) : Button(parent, 170) {}
    Result message(Message message, WParam wParam, LParam lParam) override {
      // The messages for left button down, up and double click have consecutive numbers. Mouse
      // moves lie just below them and stay out of the log.
      if (message >= WM_LBUTTONDOWN && message <= WM_LBUTTONDBLCLK) buttons.push_back(message);
      return Button::message(message, wParam, lParam);
    }
    std::vector<Message> buttons;
  } probe(book);
  doubleClick(book, 170);
  // The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN, and each
  // press has its own release.
  EXPECT_EQ(probe.buttons, (std::vector<Message>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(ControlTest, RightClicksOnDecorationsReachTheDialog) {
  // The point lies on shaded panel 127, away from every control.
  rightClickAt(book, {150, 120});
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(book.rightClicks.size(), 1u);
  EXPECT_EQ(book.rightClicks[0], (Point{150, 120}));
}

TEST_F(ControlTest, DisabledLabelsAreGreyTextOverTheirHighlight) {
  for (int id : {241, 242, 243}) {
    SCOPED_TRACE(id);
    const QImage picture = detail::dataOf(book).item(id)->widget->grab().toImage();
    int darkGrey = 0;
    int highlight = 0;
    // Right of a check mark, where only the label is drawn.
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = picture.width() / 4; x < picture.width(); ++x) {
        const QColor pixel = picture.pixelColor(x, y);
        // Equal channels make a pixel grey, so coloured fringes of smoothed text are not counted.
        const bool grey = pixel.red() == pixel.green() && pixel.green() == pixel.blue();
        // Greys up to 150 count as text and those from 250 as highlight. Whatever lies between
        // counts as neither.
        darkGrey += grey && pixel.red() <= 150 ? 1 : 0;
        highlight += grey && pixel.red() >= 250 ? 1 : 0;
      }
    }
    // Ten pixels of each are enough to show that both layers were drawn, without tying the test to
    // the exact shapes of a font.
    EXPECT_GE(darkGrey, 10);
    EXPECT_GE(highlight, 10);
  }
}

TEST_F(ControlTest, AButtonReleasedOutsideSendsNoCommand) {
  const Rect r = letter.clientRect();
  pressLeft(letter, {2, 2});
  EXPECT_TRUE(letter.pressed);  // Qt's press arrived as BM_SETSTATE
  // A point 20 to the right of the edge is outside clientRect, so WM_MOUSEMOVE clears the flag and
  // the release that follows finds no press to act on.
  moveMouse(letter, {r.right + 20, 2});
  releaseLeft(letter, {r.right + 20, 2});
  EXPECT_TRUE(book.commands.empty());

  // The counterpart: press and release inside give exactly one command, so the empty log above is
  // not due to a dead button.
  click(book, 170);
  EXPECT_EQ(book.commands, (std::vector<int>{170}));
}

TEST_F(ControlTest, ProgramPaintingAndColourRequests) {
  letter.repaintNow();
  EXPECT_GE(letter.paints, 1);
  // Requests from the first showing are dropped, so what is found below belongs to this repaint.
  book.requests.clear();
  book.repaintNow();
  processEvents();
  // Only the presence of a request is checked, since the order and number of requests in a repaint
  // are of no interest.
  auto asked = [&](const std::string& how, ColorKind kind, int id) {
    return std::any_of(book.requests.begin(), book.requests.end(),
                       [&](const Book::Request& r) { return r.how == how && r.kind == kind && r.id == id; });
  };
  EXPECT_TRUE(asked("ctlcolor", ColorKind::Dialog, 0));
  // The panel asks with the shade message and its own id, whereas the dialog's background comes as
  // WM_CTLCOLOR with id 0.
  EXPECT_TRUE(asked("shade", ColorKind::Dialog, 127));
  EXPECT_TRUE(asked("ctlcolor", ColorKind::Static, 125));
  EXPECT_TRUE(asked("ctlcolor", ColorKind::Edit, 601));
}

TEST_F(ControlTest, ComboBoxesKeepSortedListsAndTakeRightClicksOnTheirEditPart) {
  class HelpCombo : public ComboBox {
   public:
    HelpCombo(Dialog& parent) : ComboBox(parent, 211, 40) {}
    Result message(Message message, WParam wParam, LParam lParam) override {
      // The click is counted and passed on, so the default still handles it.
      if (message == WM_RBUTTONDOWN) ++rightClicks;
      return ComboBox::message(message, wParam, lParam);
    }
    int rightClicks = 0;
  } authors(book);
  for (const char* name : {"Herbert", "asimov", "Clarke"}) authors.addString(name);
  // Sorting ignores case. By byte values "asimov" would come last, as small letters follow
  // capitals.
  EXPECT_EQ(authors.strings(), (std::vector<std::string>{"asimov", "Clarke", "Herbert"}));
  EXPECT_EQ(authors.selectedIndex(), -1);
  // findString matches a beginning, so "cl" finds "Clarke", while findStringExact needs the whole
  // string. Both ignore case and give an index, or -1 for no match.
  EXPECT_EQ(authors.findString("cl"), 1);
  EXPECT_EQ(authors.findStringExact("HERBERT"), 2);
  EXPECT_EQ(authors.findString("x"), -1);
  authors.setText("Le Guin");
  authors.addString("Banks");
  EXPECT_EQ(authors.text(), "Le Guin");
  // "Banks" went in between "asimov" and "Clarke", which moved "Clarke" from index 1 to 2. Adding
  // it left the typed text alone, but selecting an item replaces that text.
  authors.setSelectedIndex(2);
  EXPECT_EQ(authors.text(), "Clarke");
  authors.setEditSelection(1, 4);
  EXPECT_EQ(authors.editSelection(), (TextSelection{1, 4}));
  rightClick(book, 211);
  EXPECT_EQ(authors.rightClicks, 1);
}

TEST_F(ControlTest, ListBoxesSelectSeveralItems) {
  ListBox list(book, 235);
  for (const char* name : {"Novel", "Essay", "Poetry"}) list.addString(name);
  EXPECT_EQ(list.strings(), (std::vector<std::string>{"Essay", "Novel", "Poetry"}));
  list.select(0);
  list.select(2);
  EXPECT_EQ(list.selectedIndices(), (std::vector<int>{0, 2}));
  list.unselect(0);
  EXPECT_FALSE(list.isSelected(0));
  // Deleting "Novel" at index 1 moves "Poetry" from 2 to 1. Its selection moves with it, so the
  // selected index is now 1.
  list.deleteString(1);
  EXPECT_EQ(list.strings(), (std::vector<std::string>{"Essay", "Poetry"}));
  EXPECT_EQ(list.selectedIndices(), (std::vector<int>{1}));
}

TEST_F(ControlTest, TheDefaultInsideWmCharTypesAtOnce) {
  // Like the Find box: the handler sees the typed character in the text right after the
  // default processing and may rewrite the text.
  class FindBox : public Edit {
   public:
    FindBox(Dialog& parent) : Edit(parent, 601, 9) {}
    Result message(Message message, WParam wParam, LParam lParam) override {
      if (message != WM_CHAR) return Edit::message(message, wParam, lParam);
      // The default has to put the character into the text before it returns, because text() is
      // read on the very next line.
      const Result result = defaultMessage(message, wParam, lParam);
      std::string typed = text();
      if (!typed.empty() && typed[0] >= 'a' && typed[0] <= 'z') {
        typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
        setText(typed);
        // The caret is put behind the rewritten letter so that typing goes on there. With the
        // caret at 0, the "u" would land in front of the "D".
        setCaretPosition(1);
      }
      seen.push_back(text());
      return result;
    }
    std::vector<std::string> seen;
  } find(book);
  // The template makes field 601 read-only, which would keep typed characters out.
  find.setReadOnly(ReadOnly::No);
  find.setFocus();
  typeKeys("du");
  // "d" is rewritten to "D" at once. After "u" the text is "Du", whose first letter is already a
  // capital, so it stays as it is.
  EXPECT_EQ(find.seen, (std::vector<std::string>{"D", "Du"}));
}

TEST_F(ControlTest, TimersTickIntoTheWindowUntilStopped) {
  std::vector<WParam> ticks;
  class Ticking : public Window {
   public:
    explicit Ticking(std::vector<WParam>& ticks) : Window(nullptr), ticks_(ticks) {}
    Result message(Message message, WParam wParam, LParam lParam) override {
      if (message == WM_TIMER) ticks_.push_back(wParam);
      return Window::message(message, wParam, lParam);
    }

   private:
    std::vector<WParam>& ticks_;
  } window(ticks);
  Timer timer(window, 1, std::chrono::milliseconds(1));
  // The loop normally ends with the second tick. The limit on passes makes a timer that never
  // fires fail the test instead of hanging it.
  for (int i = 0; i < 1000000 && ticks.size() < 2; ++i) processEvents();
  ASSERT_GE(ticks.size(), 2u);
  // WM_TIMER carries the timer's id in wParam, here the 1 given to the constructor.
  EXPECT_EQ(ticks[0], 1u);
  timer.stop();
  EXPECT_FALSE(timer.isRunning());
  // Cleared after stop, so that anything found below must have been delivered by a stopped timer.
  ticks.clear();
  processEvents();
  EXPECT_TRUE(ticks.empty());
}

TEST_F(ControlTest, FrameClosesThroughCanCloseAndKeepsTheObjects) {
  book.closable = false;
  // The close command goes to the frame, but the answer comes from the dialog inside it: while its
  // canClose returns false, the frame stays.
  frame.send(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_TRUE(frame.exists());
  book.closable = true;
  frame.send(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_FALSE(frame.exists());
  // The dialog and its controls lose their widgets together with the frame, although the C++
  // objects remain members of the fixture.
  EXPECT_FALSE(book.exists());
  EXPECT_FALSE(cell.isAttached());
  // The objects live on for the program's own destruction steps.
  cell.setText("ignored");
  // A detached control has no widget to keep the text, so setText has no effect and text() gives
  // an empty string.
  EXPECT_EQ(cell.text(), "");
}

TEST_F(ControlTest, RunEndsWhenTheMainWindowIsDestroyed) {
  Application& app = testApplication();
  app.setMainWindow(&frame);
  // Posted, so that the message waits in the queue until run takes it out. Sent, it would close
  // the frame before the loop had started.
  frame.post(WM_CLOSE);
  EXPECT_EQ(app.run(), 0);
  EXPECT_FALSE(frame.exists());
  // The frame is destroyed with the fixture, so the application must not keep its address.
  app.setMainWindow(nullptr);
}

}  // namespace
}  // namespace platform::ui
