#include "catalog/controls/HelpTopics.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/ui/Message.h"

namespace catalog {
namespace {

// Every control that explains itself has its help dialog, each with a caption, a text
// and an OK button.
TEST(HelpTopicsTest, EveryHelpDialogTheWindowsOpenExists) {
  const int contentsButtons[] = {110, 111, 112, 113, 116, 117, 119, 121, 122, 123, 132, 137, 138, 234, 260, 264, 265, 266};
  const int detailsButtons[] = {112, 113, 119, 121, 131, 135, 136, 150, 151, 152};
  const int detailsFields[] = {601, 602, 603, 204, 205, 206, 207, 208, 209, 211, 212, 213, 215, 218};
  const int others[] = {124, 133, 134, 170, 640, 641, 642};
  std::vector<std::string> names;
  for (const std::span<const int> ids : {std::span<const int>(contentsButtons), std::span<const int>(detailsButtons),
                                         std::span<const int>(detailsFields), std::span<const int>(others)})
    for (const int id : ids) names.push_back(helpResourceOf(id));
  for (const char* named : {"LIST_HLP", "FILTERS_HLP", "ID_PRTOPT"}) names.emplace_back(named);

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const platform::ui::DialogTemplate* help = helpDialogTemplate(name);
    ASSERT_NE(help, nullptr);
    EXPECT_NE(std::string(help->caption), "");
    ASSERT_EQ(help->controls.size(), 3u);
    EXPECT_NE(std::string(help->controls[1].text), "");
    EXPECT_EQ(help->controls[2].id, platform::ui::IDOK);
  }
  EXPECT_EQ(helpDialogTemplate("999"), nullptr);
  // Every caption shows whole in a title bar: 6 dialog units a bold capital, 40 for the
  // close box and margins.
  for (const std::string& name : helpDialogNames()) {
    SCOPED_TRACE(name);
    const platform::ui::DialogTemplate& help = *helpDialogTemplate(name);
    EXPECT_GE(help.w, 6 * static_cast<int>(std::string(help.caption).size()) + 40);
  }
  EXPECT_EQ(std::string(helpDialogTemplate("601")->controls[1].text),
            "You can enter or modify the Book or Magazine name here. The name must start with a letter (A..Z) since "
            "all records are alphabetically sorted by the Book or Magazine name.");
}

}  // namespace
}  // namespace catalog
