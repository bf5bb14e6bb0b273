// The program's main frame and contents window on a session, built offscreen in a fresh
// working directory under the test driver, with the HOTKEYS table installed as the program
// does. At the end no record may be left waiting for a rescue folder that the test did not
// expect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TempDir.h"
#include "catalog/app/Hotkeys.h"
#include "catalog/app/MainFrame.h"
#include "catalog/colors/ColorScheme.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/data/Ordering.h"
#include "catalog/session/CatalogSession.h"
#include "platform/ui/NoticeBox.h"
#include "platform/testing/Input.h"
#include "platform/ui/Dialog.h"
#include "platform/testing/UiDriver.h"

namespace testsupport {

// Selects the details window's title and types over it, as a user does (an empty title
// deletes it).
void retitle(platform::ui::Dialog& details, std::string_view title);

class CatalogFixture : public testing::Test {
 protected:
  CatalogFixture() { platform::testing::testApplication(); }
  ~CatalogFixture() override;

  // Writes DATA.dat holding records with these titles (author and category after "|").
  static void writeCatalog(const std::vector<std::string>& entries);

  // Starts the program on its session; as the program itself does it with `locked`, which
  // makes the session keep its journal.
  void startProgram(bool locked = false);
  // Closes the frame as Alt+F4 does and handles what that queues.
  void closeProgram();

  catalog::ContentsWindow& contents() { return *frame->contents(); }
  std::vector<std::string> shownTitles();

  TempDir dir{TempDir::Enter::Yes};
  platform::testing::UiDriver ui;
  platform::ui::MessageBoxNoticeSink notices;
  std::unique_ptr<catalog::CatalogSession> session;
  std::unique_ptr<catalog::MainFrame> frame;
};

}  // namespace testsupport
