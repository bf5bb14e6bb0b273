// The platform's side of the polite end (ProgramEnd.h): the application gives it the
// close path to start once nothing modal runs, message boxes report to it what they do
// not show, and the test driver puts it back between tests.
#pragma once

#include <functional>
#include <string_view>

namespace platform::ui::detail {

// What runs once the modal levels are unwound (the application's polite-end handler).
void setCloseAfterUnwinding(std::function<void()> close);
// Writes a message box that a polite end does not show to standard error.
void reportAtEnd(std::string_view caption, std::string_view text);
// Forgets a polite end that happened (each test starts as a fresh program).
void resetProgramEnd();
// How many modal levels run now (ModalScope objects alive).
int openModalLevels();

}  // namespace platform::ui::detail
