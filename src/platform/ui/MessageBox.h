// Modal message boxes with fixed texts and captions. "\r" in a text is a line break.
// messageBox is the program's box; systemMessageBox is the installer's, which plays the
// sound of its icon (the system beep) first. Under the test driver both are answered
// from the test's script and recorded. On a polite end (ProgramEnd.h) a box is not shown:
// its text goes to standard error and it gets politeEndAnswer.
#pragma once

#include <string_view>

namespace platform::ui {

class Window;

// Buttons (one of).
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
inline constexpr unsigned MB_BUTTONMASK = 0x000F;
// Icons (one of).
inline constexpr unsigned MB_ICONSTOP = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
// Default button.
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;

enum class MessageBoxKind { Program, System };

// Shows the box owned by `owner` (null: no owner) and returns IDOK, IDCANCEL, IDYES ...
int messageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags);
// The installer's box: beeps, then as messageBox.
int systemMessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned flags);
// The system beep.
void beep();

}  // namespace platform::ui
