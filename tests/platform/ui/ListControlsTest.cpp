// List boxes and combo boxes against a plain list that does what they promise the slow,
// obvious way: sorted insertion after equal texts, folding ASCII case only, searches
// that wrap around, and bulk filling equal to adding one by one. Random texts from a
// small alphabet give duplicates, case twins, shared prefixes and Windows-1252 bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AsciiCase.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/ListBox.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Drives two list boxes and two combo boxes with random texts and compares them with a simple
// model. The first two tests give the same texts to the controls and to a Reference, then compare
// order, returned indexes or finds; the third follows the selection. The fixture hosts the
// controls in a dialog inside a shown frame, and the dialog counts notifications, so changes made
// by code can be told from a click. Sorted and unsorted controls run side by side because they
// treat an insertion index differently.
constexpr int kSortedList = 101, kPlainList = 102, kSortedCombo = 103, kPlainCombo = 104;

constexpr ControlTemplate kControls[] = {
    {kSortedList, ControlKind::ListBox, nullptr, 4, 4, 90, 60, style::TabStop | style::Sorted | style::VScroll, 0},
    {kPlainList, ControlKind::ListBox, nullptr, 100, 4, 90, 60, style::TabStop | style::VScroll, 0},
    {kSortedCombo, ControlKind::ComboBox, nullptr, 4, 70, 90, 60, style::TabStop | style::Sorted, 40},
    {kPlainCombo, ControlKind::ComboBox, nullptr, 100, 70, 90, 60, style::TabStop | style::DropDownList, 0},
};
constexpr DialogTemplate kTemplate{"LISTS_DLG", nullptr, 0, 0, 200, 140, "MS Sans Serif", 8, kControls, true,
                                   dialogStyle::Border};

// Counts the notifications its controls send.
class Boxes : public Dialog {
 public:
  explicit Boxes(Window* parent) : Dialog(parent, kTemplate) {}
  Result message(Message message, WParam wParam, LParam lParam) override {
    // Code 0 is left out of the count, and the message still goes on to Dialog, so counting does
    // not alter how it is handled.
    if (message == WM_COMMAND && notificationCode(lParam) != 0) ++notifications;
    return Dialog::message(message, wParam, lParam);
  }
  int notifications = 0;
};

// The plain list: every operation by a straight walk over the texts.
struct Reference {
  bool sorted;
  std::vector<std::string> texts;

  int insert(int index, const std::string& text) {
    if (sorted) {
      // A sorted list ignores the caller's index. The walk passes items that compare equal, so "A"
      // put into {"a", "B"} lands at 1, behind its case twin.
      index = 0;
      while (index < static_cast<int>(texts.size()) &&
             compareText(texts[static_cast<std::size_t>(index)], text, CaseMode::Insensitive) <= 0)
        ++index;
    } else if (index < 0 || index > static_cast<int>(texts.size())) {
      // Both out-of-range ends append: with three items, -1 and 4 each become 3.
      index = static_cast<int>(texts.size());
    }
    texts.insert(texts.begin() + index, text);
    return index;
  }

  int find(std::string_view text, int after, bool exact) const {
    const int n = static_cast<int>(texts.size());
    // The search begins behind `after` and reaches `after` itself last. With three items and after
    // = 2, start is 3 and the remainder turns the visits into 0, 1, 2. An empty list never enters
    // the loop, so there is no division by zero.
    const int start = after < 0 ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
      const std::string& item = texts[static_cast<std::size_t>((start + k) % n)];
      // A prefix search with an empty text hits the first item visited, while an exact one needs
      // an empty item.
      const bool hit = exact ? compareText(item, text, CaseMode::Insensitive) == 0
                             : item.size() >= text.size() &&
                                   compareText(item.substr(0, text.size()), text, CaseMode::Insensitive) == 0;
      if (hit) return (start + k) % n;
    }
    return -1;
  }
};

class RandomTexts {
 public:
  // A fixed seed repeats the same texts on each run of a build, so a failing step can be
  // reproduced.
  explicit RandomTexts(unsigned seed) : engine_(seed) {}
  std::string next(int maxLength = 4) {
    // Case twins, a space, and Windows-1252 letters above ASCII (é É € š Š) and their neighbours.
    static constexpr char kAlphabet[] = {'a', 'A', 'b', 'B', 'z', ' ', '\xE9', '\xC9', '\x80', '\x9A', '\x8A', '[', '_'};
    // Both bounds are included, so empty texts occur too.
    std::string text(std::uniform_int_distribution<int>(0, maxLength)(engine_), ' ');
    // The alphabet is a plain char array without a terminating zero, so sizeof is its element
    // count and sizeof - 1 its last valid index.
    for (char& c : text) c = kAlphabet[std::uniform_int_distribution<std::size_t>(0, sizeof kAlphabet - 1)(engine_)];
    return text;
  }
  // Needs n of at least 1, since for 0 the range would run from 0 to -1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

class ListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    frame.create();
    boxes.create();
    // The dialog must exist before its size can be read, and its parent frame before that.
    frame.setClientSize(boxes.windowRect().size());
    frame.show();
    boxes.show();
    activate(frame);
  }

  // Every find the box offers, for random texts and starting points, as the reference finds.
  template <class Box>
  void expectFindsAsReference(const Box& box, const Reference& reference, RandomTexts& random) {
    const int n = static_cast<int>(reference.texts.size());
    for (int i = 0; i < 200; ++i) {
      // Even rounds cut a stored text to at most two characters, so that hits are frequent; odd
      // rounds, and all rounds on an empty list, use a fresh text that may match nothing.
      const std::string text = i % 2 == 0 && n > 0 ? reference.texts[static_cast<std::size_t>(random.below(n))].substr(0, 2)
                                                   : random.next(3);
      // Runs from -1 to n, so the search also starts before the first item, at the last one and
      // one past the end.
      const int after = random.below(n + 2) - 1;
      SCOPED_TRACE("find '" + text + "' after " + std::to_string(after));
      EXPECT_EQ(box.findString(text, after), reference.find(text, after, false));
      EXPECT_EQ(box.findStringExact(text, after), reference.find(text, after, true));
    }
  }

  UiDriver driver;
  FrameWindow frame{"TOMEVOX"};
  Boxes boxes{&frame};
  // Members are built in the order declared: the dialog takes the frame's address and these four
  // take the dialog, each finding its control by the id in the template.
  ListBox sortedList{boxes, kSortedList};
  ListBox plainList{boxes, kPlainList};
  ComboBox sortedCombo{boxes, kSortedCombo, 40};
  ComboBox plainCombo{boxes, kPlainCombo};
};

TEST_F(ListControlsTest, InsertsDeletesAndFindsAsThePlainList) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomTexts random(seed);
    Reference lists[2] = {{true, {}}, {false, {}}};
    Reference combos[2] = {{true, {}}, {false, {}}};
    sortedList.clearList();
    plainList.clearList();
    sortedCombo.clearList();
    plainCombo.clearList();
    for (int step = 0; step < 300; ++step) {
      const std::string text = random.next();
      // Runs from -1 to one past the append position. The unsorted lists never lose an item here,
      // so their size equals the step number.
      const int at = random.below(static_cast<int>(lists[1].texts.size()) + 3) - 1;
      ASSERT_EQ(sortedList.insertString(at, text), lists[0].insert(at, text));
      ASSERT_EQ(plainList.insertString(at, text), lists[1].insert(at, text));
      ASSERT_EQ(sortedCombo.insertString(at, text), combos[0].insert(at, text));
      ASSERT_EQ(plainCombo.insertString(at, text), combos[1].insert(at, text));
      // Deleting after every seventh insertion means there is always an item to remove. The sorted
      // list and combo received the same texts, so one index names the same item in both. They end
      // with 300 - 42 = 258 items.
      if (step % 7 == 6) {
        const int gone = random.below(static_cast<int>(lists[0].texts.size()));
        sortedList.deleteString(gone);
        lists[0].texts.erase(lists[0].texts.begin() + gone);
        sortedCombo.deleteString(gone);
        combos[0].texts.erase(combos[0].texts.begin() + gone);
      }
    }
    EXPECT_EQ(sortedList.strings(), lists[0].texts);
    EXPECT_EQ(plainList.strings(), lists[1].texts);
    EXPECT_EQ(sortedCombo.strings(), combos[0].texts);
    EXPECT_EQ(plainCombo.strings(), combos[1].texts);
    EXPECT_EQ(sortedCombo.selectedIndex(), -1);
    expectFindsAsReference(sortedList, lists[0], random);
    expectFindsAsReference(plainList, lists[1], random);
    expectFindsAsReference(sortedCombo, combos[0], random);
    expectFindsAsReference(plainCombo, combos[1], random);
  }
  EXPECT_EQ(boxes.notifications, 0) << "the program's own changes tell the parent nothing";
}

TEST_F(ListControlsTest, FillingAtOnceGivesTheOrderOfAddingOneByOne) {
  RandomTexts random(7);
  for (const int size : {0, 1, 50, 2000}) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::vector<std::string> texts;
    for (int i = 0; i < size; ++i) texts.push_back(random.next(5));
    Reference sorted{true, {}};
    // The index is ignored as the model is sorted. Equal texts keep their arrival order, so a bulk
    // fill that sorts must be stable to match, or twins such as "a" and "A" could swap.
    for (const std::string& text : texts) sorted.insert(-1, text);

    sortedList.setStrings(texts);
    plainList.setStrings(texts);
    // Set before the fill, so that the check further down can see whether filling disturbs it.
    sortedCombo.setText("typed");
    sortedCombo.setStrings(texts);
    plainCombo.setStrings(texts);
    EXPECT_EQ(sortedList.strings(), sorted.texts);
    EXPECT_EQ(plainList.strings(), texts);
    EXPECT_EQ(sortedCombo.strings(), sorted.texts);
    EXPECT_EQ(plainCombo.strings(), texts);
    // Reading single items is sampled, at 0, 97, 194 and so on, as the whole order was compared
    // above.
    for (int i = 0; i < size; i += 97) EXPECT_EQ(sortedList.string(i), sorted.texts[static_cast<std::size_t>(i)]);

    EXPECT_EQ(sortedList.selectedIndex(), -1);
    EXPECT_EQ(sortedCombo.selectedIndex(), -1);
    EXPECT_EQ(plainCombo.selectedIndex(), -1);
    EXPECT_EQ(sortedCombo.text(), "typed") << "a new list leaves the edit part's text";
  }
  EXPECT_EQ(boxes.notifications, 0);
}

TEST_F(ListControlsTest, SelectingFollowsTheItemsAndOnlyTheUserNotifies) {
  RandomTexts random(11);
  std::vector<std::string> texts;
  for (int i = 0; i < 500; ++i) texts.push_back(random.next());
  sortedList.setStrings(texts);
  plainCombo.setStrings(texts);
  for (int i = 0; i < 50; ++i) {
    const int index = random.below(500);
    sortedList.setSelectedIndex(index);
    ASSERT_EQ(sortedList.selectedIndex(), index);
    ASSERT_TRUE(sortedList.isSelected(index));
    ASSERT_EQ(sortedList.selectedIndices(), std::vector<int>{index});
    plainCombo.setSelectedIndex(index);
    // The unsorted combo keeps the order given, so an index into texts is also an index into the
    // box.
    ASSERT_EQ(plainCombo.text(), texts[static_cast<std::size_t>(index)]);
  }
  sortedList.setSelectedIndex(-1);
  EXPECT_EQ(sortedList.selectedIndex(), -1);
  plainCombo.setText(texts[42]);
  // The expected index is looked up rather than written as 42, because a duplicate or case twin of
  // that text may be found at another place.
  EXPECT_EQ(plainCombo.selectedIndex(), plainCombo.findStringExact(texts[42]));
  EXPECT_EQ(boxes.notifications, 0);

  // Scrolls back to the top so that item 2 is in view for the click; the selections above may have
  // moved the list.
  sortedList.setTopIndex(0);
  clickItem(boxes, kSortedList, 2);
  EXPECT_EQ(sortedList.selectedIndex(), 2);
  EXPECT_EQ(boxes.notifications, 1) << "a click is the user's change";
}

}  // namespace
}  // namespace platform::ui
