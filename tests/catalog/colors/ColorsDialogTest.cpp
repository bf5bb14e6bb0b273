/*
 * Drives the colours dialog through scripted user input and checks the scheme it hands back. A
 * test first registers with UiDriver what to do when a dialog appears, then calls changeColors,
 * which opens the dialog, so the script runs while that call is in progress. The dialog edits a
 * working scheme, and the fixture's scheme changes only when the dialog ends with OK. Further
 * tests look at the Qt widgets below the list boxes for text width and accessible names, or send
 * drawing messages and compare the recorded calls.
 */
#include "catalog/colors/ColorsDialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QAbstractItemModel>
#include <QListView>

#include "TempDir.h"
#include "catalog/colors/ColorTemplates.h"
#include "catalog/templates/TemplateDialogs.h"
#include "platform/testing/Input.h"
#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Keys.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/detail/DialogData.h"

namespace catalog {
namespace {

using namespace platform::testing;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::IDYES;
using platform::ui::ListBox;

// An element's enum value is also its row in the elements list and its index in a ColorScheme.
constexpr int kLabelsBackground = static_cast<int>(ColorElement::TofCLabelsBackground);

// The cast to a reference throws std::bad_cast if the control is of another kind, so a wrong id
// stops the test here.
ListBox& list(Dialog& d, int id) { return dynamic_cast<ListBox&>(*d.control(id)); }
ColorsDialog& colors(Dialog& d) { return dynamic_cast<ColorsDialog&>(d); }

// A scheme with twenty different indices where the palette allows, so swapped elements show.
ColorScheme distinctScheme() {
  ColorScheme scheme{};
  // 7 and 16 share no factor, so elements 0 to 15 get sixteen different indices: 0, 7, 14, 5 and
  // so on. Elements 16 to 19 repeat those of 0 to 3.
  for (int i = 0; i < kColorElementCount; ++i) scheme[i] = (i * 7) % kPaletteSize;
  return scheme;
}

class ColorsDialogTest : public testing::Test {
 protected:
  // The frame has to exist before a test passes it to changeColors as the dialog's parent.
  ColorsDialogTest() { frame.create(); }
  // Runs the dialog on `scheme`, which takes what OK confirms; true after OK.
  bool changeColors(platform::ui::Window& parent) {
    const std::optional<ColorScheme> chosen = catalog::chooseColors(parent, scheme);
    if (chosen) scheme = *chosen;
    return chosen.has_value();
  }

  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
  ColorScheme scheme = distinctScheme();
};

TEST_F(ColorsDialogTest, OpensOnTheFirstElementWithItsColourSelected) {
  // distinctScheme gives element 0 the index 0, the first swatch. The default, 15, shows that the
  // selection follows the scheme and is not just the first row.
  scheme[0] = defaultIndexOf(ColorElement::TofCFieldsText);
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    EXPECT_EQ(d.caption(), "Colors");
    EXPECT_EQ(list(d, colorsId::elements).count(), kColorElementCount);
    EXPECT_EQ(list(d, colorsId::elements).string(0), "TofC Fields Text");
    EXPECT_EQ(list(d, colorsId::elements).selectedIndex(), 0);
    EXPECT_EQ(list(d, colorsId::swatches).count(), kPaletteSize);
    // The item data carries the palette index, here equal to the row.
    EXPECT_EQ(list(d, colorsId::swatches).itemData(15), 15u);
    EXPECT_EQ(list(d, colorsId::swatches).selectedIndex(), 15);  // black
    EXPECT_EQ(focusedId(), colorsId::elements);
  }).endWith(IDCANCEL);
  EXPECT_FALSE(changeColors(frame));
}

TEST_F(ColorsDialogTest, ChoosingAnElementMovesToTheColoursWhereAnArrowRecolours) {
  const ColorScheme before = scheme;
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    clickItem(d, colorsId::elements, kLabelsBackground);
    EXPECT_EQ(focusedId(), colorsId::swatches);
    EXPECT_EQ(list(d, colorsId::swatches).selectedIndex(), distinctScheme()[kLabelsBackground]);
    // The element starts at index 5 (3 * 7 = 21, less 16), and the arrow takes it to 6. The
    // working scheme changes at once, without Enter or OK.
    platform::testing::pressKey(platform::ui::VK_DOWN);
    EXPECT_EQ(colors(d).working()[kLabelsBackground], distinctScheme()[kLabelsBackground] + 1);
    clickItem(d, colorsId::swatches, 9);
    EXPECT_EQ(colors(d).working()[kLabelsBackground], 9);
    click(d, IDOK);
  });
  ASSERT_TRUE(changeColors(frame));
  ColorScheme want = before;
  want[kLabelsBackground] = 9;
  // Comparing the whole scheme also shows that no other element was touched on the way.
  EXPECT_EQ(scheme, want);
}

TEST_F(ColorsDialogTest, CancelAndOkWithoutASelectionLeaveTheColoursAlone) {
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    clickItem(d, colorsId::elements, 2);
    // Element 2 goes from 14 to 0 in the working scheme, so Cancel has a real change to drop.
    clickItem(d, colorsId::swatches, 0);
    click(d, IDCANCEL);
  });
  EXPECT_FALSE(changeColors(frame));
  EXPECT_EQ(scheme, distinctScheme());

  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    // -1 clears the selection. OK must then keep element 0's index and not store -1 as a colour.
    list(d, colorsId::swatches).setSelectedIndex(-1);
    click(d, IDOK);
  });
  EXPECT_TRUE(changeColors(frame));
  EXPECT_EQ(scheme, distinctScheme());
}

TEST_F(ColorsDialogTest, RightClicksOnElementsAndSwatchesRecolourNothing) {
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    // Neither right click may move a selection or the focus. Otherwise OK could confirm a colour
    // the user never chose.
    rightClickItem(d, colorsId::elements, 8);
    rightClickItem(d, colorsId::swatches, 3);
    EXPECT_EQ(list(d, colorsId::elements).selectedIndex(), 0);
    EXPECT_EQ(list(d, colorsId::swatches).selectedIndex(), distinctScheme()[0]);
    EXPECT_EQ(focusedId(), colorsId::elements);
    click(d, IDOK);
  });
  EXPECT_TRUE(changeColors(frame));
  EXPECT_EQ(scheme, distinctScheme());
}

TEST_F(ColorsDialogTest, EveryElementsNameShowsWholeAndOkAndCancelWearTheirFaces) {
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    for (int id : {IDOK, IDCANCEL}) EXPECT_NE(dynamic_cast<FaceButton*>(d.control(id)), nullptr) << id;
    // The text can only be measured on the Qt view itself, so this goes below ListBox to the
    // widget. The cast gives null if the widget is not a QListView.
    auto* elements = qobject_cast<QListView*>(platform::ui::detail::dataOf(d).item(colorsId::elements)->widget.data());
    ASSERT_NE(elements, nullptr);
    const QFontMetrics metrics(elements->font());
    for (int i = 0; i < elements->model()->rowCount(); ++i) {
      const QString name = elements->model()->index(i, 0).data().toString();
      SCOPED_TRACE(name.toStdString());
      // The name needs 8 pixels to spare. The viewport is measured because it leaves out the
      // view's frame and any scroll bar.
      EXPECT_LE(metrics.horizontalAdvance(name) + 8, elements->viewport()->width());
    }
  }).endWith(IDCANCEL);
  EXPECT_FALSE(changeColors(frame));
}

TEST_F(ColorsDialogTest, AScreenReaderHearsEachSwatchByPlaceAndNameWhileTypingPicksNone) {
  ui.expectDialog("COLORS_DLG").run([](Dialog& d) {
    auto* swatches = qobject_cast<QListView*>(platform::ui::detail::dataOf(d).item(colorsId::swatches)->widget.data());
    ASSERT_NE(swatches, nullptr);
    // Qt keeps the returned interface in its own cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(swatches);
    ASSERT_NE(accessible, nullptr);
    std::vector<std::string> names;
    // A view can expose children other than its rows, so only those with the list item role are
    // counted against the palette.
    for (int i = 0; i < accessible->childCount(); ++i)
      if (QAccessibleInterface* cell = accessible->child(i); cell->role() == QAccessible::ListItem)
        names.push_back(cell->text(QAccessible::Name).toStdString());
    ASSERT_EQ(names.size(), std::size_t{kPaletteSize});
    // Spoken numbers start at 1 while indices start at 0, so index 5 is "Colour 6".
    EXPECT_EQ(names[0], "Colour 1: white");
    EXPECT_EQ(names[5], "Colour 6: red");
    EXPECT_EQ(names[15], "Colour 16: black");
    clickItem(d, colorsId::swatches, 3);
    // The names begin with "Colour", so a list that searched by name would leave row 3 on the
    // letter c.
    platform::testing::typeKeys("cb");
    EXPECT_EQ(list(d, colorsId::swatches).selectedIndex(), 3);
  }).endWith(IDCANCEL);
  EXPECT_FALSE(changeColors(frame));
  // The index just past the palette has no name, and the result is an empty string.
  EXPECT_EQ(spokenNameOfColour(kPaletteSize), "");
}

TEST_F(ColorsDialogTest, TemplatesSaveTheDialogsChoiceAndLoadIntoItUntilOk) {
  // The script captures ui by reference so that it can register the inner dialogs. Each must be
  // registered before the click that opens it.
  ui.expectDialog("COLORS_DLG").run([&](Dialog& d) {
    clickItem(d, colorsId::elements, 1);
    // Element 1 goes from 7 to 5. This choice is still unconfirmed when the template is saved.
    clickItem(d, colorsId::swatches, 5);
    ui.expectDialog("RPT_SAVE").run([](Dialog& save) {
      typeKeys("Evening");
      click(save, IDOK);
    });
    click(d, colorsId::save);
    // The same name in capitals asks to replace it.
    ui.expectDialog("RPT_SAVE").run([](Dialog& save) {
      typeKeys("EVENING");
      click(save, IDOK);
    });
    ui.expectMessageBox("Question")
        .withText("Color Template with this name already exists. Do you want to replace it?")
        .answer(platform::ui::IDNO);
    click(d, colorsId::save);
  }).endWith(IDCANCEL);
  EXPECT_FALSE(changeColors(frame));
  // Cancel drops the dialog's colours but not the template, which was written when Save was
  // confirmed. The refused replacement leaves a single entry with its first spelling.
  const TemplateList saved = colorTemplateFile().read();
  ASSERT_EQ(saved.names(), (std::vector<std::string>{"Evening"}));
  ColorScheme evening = distinctScheme();
  evening[1] = 5;
  EXPECT_EQ(schemeOfColorTemplate(saved[0].body), evening);

  // Runs the dialog once, loads the template and closes with the given button, so that Cancel and
  // OK can be compared after the same steps.
  auto loadEvening = [&](int ending) {
    ui.expectDialog("COLORS_DLG").run([&](Dialog& d) {
      // Moves off the first element, so that the selection's return to row 0 after the load can be
      // seen.
      clickItem(d, colorsId::elements, 6);
      // "Evening" is the one template in the file, so OK without choosing a row takes it.
      ui.expectDialog("RPT_LOAD").run([](Dialog& load) { click(load, IDOK); });
      click(d, colorsId::load);
      activate(d);  // the window system gives the focus back once the Load dialog is gone
      EXPECT_EQ(colors(d).working(), evening);
      EXPECT_EQ(list(d, colorsId::elements).selectedIndex(), 0);
      EXPECT_EQ(list(d, colorsId::swatches).selectedIndex(), evening[0]);
      EXPECT_EQ(focusedId(), colorsId::swatches);
      click(d, ending);
    });
    return changeColors(frame);
  };
  // The loaded colours were already in the working scheme here, yet Cancel leaves the caller's
  // scheme as it was. The next run with OK takes them over.
  EXPECT_FALSE(loadEvening(IDCANCEL));
  EXPECT_EQ(scheme, distinctScheme());
  EXPECT_TRUE(loadEvening(IDOK));
  EXPECT_EQ(scheme, evening);
}

TEST_F(ColorsDialogTest, SwatchesAreFilledAndOutlinedByTheirStateAndColour) {
  struct Case {
    const char* name;
    int colour;
    platform::ui::DrawAction action;
    unsigned state;
    Rgb pen;
  };
  constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0};
  // A swatch is normally outlined in its own colour. A selected one drawn whole gets black, or
  // white if it is black itself, where a black outline would not show. A focus change on black
  // also gives white, while a selection change keeps the swatch's own colour even with the
  // selected state set.
  const Case cases[] = {
      {"selected red, whole item", 5, platform::ui::DrawAction::Entire, platform::ui::ODS_SELECTED, kBlack},
      {"selected black, whole item", 15, platform::ui::DrawAction::Entire, platform::ui::ODS_SELECTED, kWhite},
      {"unselected red, whole item", 5, platform::ui::DrawAction::Entire, 0, kRed},
      {"selection changed", 5, platform::ui::DrawAction::Select, platform::ui::ODS_SELECTED, kRed},
      {"focus changed on black", 15, platform::ui::DrawAction::Focus, platform::ui::ODS_FOCUS, kWhite},
  };
  ui.expectDialog("COLORS_DLG").run([&](Dialog& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // A new recorder for each case, so the calls start from that case's own drawing.
      RecordingDeviceContext dc;
      platform::ui::DrawItem item;
      item.controlId = colorsId::swatches;
      item.itemId = c.colour;
      item.itemData = static_cast<std::uintptr_t>(c.colour);
      item.action = c.action;
      item.state = c.state;
      item.dc = &dc;
      item.rect = {0, 24, 60, 36};
      EXPECT_EQ(d.send(platform::ui::WM_DRAWITEM, colorsId::swatches, item.toLParam()), 1);
      const std::vector<std::string> want = {
          "selectPen(solid/3/" + describe(c.pen) + ")",
          "selectBrush(solid/" + describe(ColorPalette(c.colour)) + ")",
          "rectangle(0,24,60,36)",
      };
      // Makes sure begin() + 3 below stays within the calls. Calls after the first three are not
      // compared.
      ASSERT_GE(dc.calls().size(), 3u);
      EXPECT_EQ(std::vector<std::string>(dc.calls().begin(), dc.calls().begin() + 3), want);
    }
    platform::ui::MeasureItem measure;
    // The message carries a pointer to measure, and the dialog answers by filling in its
    // itemHeight.
    d.send(platform::ui::WM_MEASUREITEM, colorsId::swatches, measure.toLParam());
    EXPECT_EQ(measure.itemHeight, kSwatchHeight);
  }).endWith(IDCANCEL);
  (void)changeColors(frame);
}

}  // namespace
}  // namespace catalog
