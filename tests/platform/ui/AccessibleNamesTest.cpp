// What a screen reader hears of a dialog: statics by their text, each field by the static
// before it, buttons by their caption, all without mnemonic marks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/detail/AccessibleNames.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

TEST(AccessibleNames, LabelsLoseTheirMnemonicsAndFinalColon) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {"&Author:", "Author"},          {"Book / Magazine / Article\rTitle:", "Book / Magazine / Article Title"},
      {"Fish && Chips", "Fish & Chips"}, {"ISBN #: ", "ISBN #"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(detail::accessibleNameOfLabel(c.in), c.want);
  }
}

constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Static, "&Author:", 7, 10, 40, 10, 0, 0},
    {601, ControlKind::Edit, nullptr, 50, 10, 100, 12, style::TabStop | style::Border, 0},
    {-1, ControlKind::Static, "Publisher", 7, 30, 40, 10, 0, 0},
    {211, ControlKind::ComboBox, nullptr, 50, 30, 100, 60, style::TabStop, 40},
    {212, ControlKind::Edit, nullptr, 50, 50, 100, 12, style::TabStop | style::Border, 0},
    {1, ControlKind::PushButton, "&OK", 50, 70, 40, 14, style::TabStop, 0},
};
constexpr DialogTemplate kTemplate{"NAMES_DLG", "Names", 0, 0, 200, 100, "MS Sans Serif", 8, kControls};

TEST(AccessibleNames, FieldsAreNamedAndLabelledByTheStaticBeforeThem) {
  testApplication();
  Dialog dialog{nullptr, kTemplate};
  dialog.create();
  dialog.show();
  QWidget* surface = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QLatin1String("Names")) surface = top;
  ASSERT_NE(surface, nullptr);
  std::vector<std::string> names, labels;
  for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
    ASSERT_NE(accessible, nullptr);
    names.push_back(accessible->text(QAccessible::Name).toStdString());
    std::string label;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
      EXPECT_EQ(other->role(), QAccessible::StaticText);
      label += other->text(QAccessible::Name).toStdString();
    }
    labels.push_back(label);
  }
  // The second edit has no static before it: only its own purpose could name it.
  EXPECT_EQ(names, (std::vector<std::string>{"Author", "Author", "Publisher", "Publisher", "", "OK"}));
  // Each field is labelled by its static, as a screen reader follows the relation.
  EXPECT_EQ(labels, (std::vector<std::string>{"", "Author", "", "Publisher", "", ""}));
}

}  // namespace
}  // namespace platform::ui
