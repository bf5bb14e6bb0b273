// The program's main frame for window benchmarks: offscreen, on a catalogue that a fill
// function makes and saves in a scratch directory of its own.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "catalog/app/MainFrame.h"
#include "data_largest_catalogue.h"
#include "platform/testing/UiDriver.h"

namespace databench {

// A frame, created, on a session of the catalogue `fill` makes in the temporary directory
// `scratch`; neither is ever destroyed, so they serve the whole benchmark run.
inline catalog::MainFrame& frameOnCatalogue(const char* scratch, void (*fill)(catalog::CatalogFile&)) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::testing::testApplication();
  const auto dir = std::filesystem::temp_directory_path() / scratch;
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  {
    QuietNotices notices;
    catalog::CatalogFile file(notices);
    file.startEmpty();
    fill(file);
    file.save();
  }
  static QuietNotices sessionNotices;
  auto* session = new catalog::CatalogSession(sessionNotices);
  auto* frame = new catalog::MainFrame(*session);
  frame->create();
  return *frame;
}

}  // namespace databench
