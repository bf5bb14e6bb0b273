// Window messages as numbers with two parameters, the way the program's windows talk to
// each other and to their controls. The numbers are those of the 16-bit Windows API, so
// a window's handler reads like the behaviour it implements; the platform turns Qt events
// into these messages and runs the default processing when a handler asks for it.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::ui {

using Message = unsigned;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using Result = std::intptr_t;

inline constexpr Message WM_CREATE = 0x0001;
inline constexpr Message WM_DESTROY = 0x0002;  // sent by destroy() before the widget goes
inline constexpr Message WM_MOVE = 0x0003;
inline constexpr Message WM_SIZE = 0x0005;
inline constexpr Message WM_ACTIVATE = 0x0006;  // WParam: WA_ACTIVE or WA_INACTIVE
inline constexpr Message WM_SETFOCUS = 0x0007;
inline constexpr Message WM_KILLFOCUS = 0x0008;
inline constexpr Message WM_ENABLE = 0x000A;
inline constexpr Message WM_SETTEXT = 0x000C;        // LParam: const char* (zero-terminated, Windows-1252)
inline constexpr Message WM_GETTEXT = 0x000D;        // WParam: buffer size, LParam: char*; result: length
inline constexpr Message WM_GETTEXTLENGTH = 0x000E;  // result: length in bytes
inline constexpr Message WM_PAINT = 0x000F;          // paint with a WindowPaint device context
inline constexpr Message WM_CLOSE = 0x0010;
inline constexpr Message WM_QUERYENDSESSION = 0x0011;  // result non-zero: the session may end
inline constexpr Message WM_QUIT = 0x0012;
inline constexpr Message WM_ERASEBKGND = 0x0014;  // WParam: DeviceContext*; result non-zero: erased
inline constexpr Message WM_CTLCOLOR = 0x0019;    // LParam: ColorRequest* (ColorRequest.h)
inline constexpr Message WM_ACTIVATEAPP = 0x001C;  // WParam: 1 when the program becomes active, else 0
inline constexpr Message WM_MOUSEACTIVATE = 0x0021;
inline constexpr Message WM_DRAWITEM = 0x002B;     // WParam: control id, LParam: DrawItem* (OwnerDraw.h)
inline constexpr Message WM_MEASUREITEM = 0x002C;  // WParam: control id, LParam: MeasureItem* (OwnerDraw.h)
inline constexpr Message WM_GETDLGCODE = 0x0087;  // result: DLGC_* flags
inline constexpr Message WM_KEYDOWN = 0x0100;     // WParam: virtual key (Keys.h)
inline constexpr Message WM_KEYUP = 0x0101;
inline constexpr Message WM_CHAR = 0x0102;        // WParam: the Windows-1252 byte typed
inline constexpr Message WM_SYSKEYDOWN = 0x0104;
inline constexpr Message WM_SYSCHAR = 0x0106;
inline constexpr Message WM_INITDIALOG = 0x0110;
inline constexpr Message WM_COMMAND = 0x0111;     // WParam: id, LParam: notification code << 16
inline constexpr Message WM_SYSCOMMAND = 0x0112;  // WParam: SC_CLOSE ...
inline constexpr Message WM_TIMER = 0x0113;       // WParam: timer id
inline constexpr Message WM_MOUSEMOVE = 0x0200;   // WParam: MK_* flags, LParam: client point (makePointLParam)
inline constexpr Message WM_LBUTTONDOWN = 0x0201;
inline constexpr Message WM_LBUTTONUP = 0x0202;
inline constexpr Message WM_LBUTTONDBLCLK = 0x0203;
inline constexpr Message WM_RBUTTONDOWN = 0x0204;
inline constexpr Message WM_RBUTTONUP = 0x0205;
inline constexpr Message WM_RBUTTONDBLCLK = 0x0206;
inline constexpr Message WM_PARENTNOTIFY = 0x0210;  // WParam: WM_DESTROY, LParam: Window* of the window going
inline constexpr Message WM_USER = 0x0400;

// Button messages (the 16-bit numbering, based on WM_USER).
inline constexpr Message BM_GETCHECK = WM_USER + 0;
inline constexpr Message BM_SETCHECK = WM_USER + 1;  // WParam: 0 or 1
inline constexpr Message BM_GETSTATE = WM_USER + 2;  // result: 4 while pushed
inline constexpr Message BM_SETSTATE = WM_USER + 3;  // WParam: non-zero shows the button pushed
inline constexpr Message BM_SETSTYLE = WM_USER + 4;  // WParam: BS_PUSHBUTTON or BS_DEFPUSHBUTTON
inline constexpr WParam BS_PUSHBUTTON = 0;
inline constexpr WParam BS_DEFPUSHBUTTON = 1;

inline constexpr WParam SC_CLOSE = 0xF060;
inline constexpr WParam WA_INACTIVE = 0;
inline constexpr WParam WA_ACTIVE = 1;
inline constexpr WParam WA_CLICKACTIVE = 2;

// Mouse message WParam flags.
inline constexpr WParam MK_LBUTTON = 0x0001;
inline constexpr WParam MK_RBUTTON = 0x0002;
inline constexpr WParam MK_SHIFT = 0x0004;
inline constexpr WParam MK_CONTROL = 0x0008;
inline constexpr WParam MK_MBUTTON = 0x0010;

// WM_GETDLGCODE answers: which keys a control keeps from the dialog's keyboard handling.
inline constexpr Result DLGC_WANTARROWS = 0x0001;
inline constexpr Result DLGC_WANTTAB = 0x0002;
inline constexpr Result DLGC_WANTALLKEYS = 0x0004;
inline constexpr Result DLGC_HASSETSEL = 0x0008;
inline constexpr Result DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr Result DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr Result DLGC_RADIOBUTTON = 0x0040;
inline constexpr Result DLGC_WANTCHARS = 0x0080;
inline constexpr Result DLGC_STATIC = 0x0100;
inline constexpr Result DLGC_BUTTON = 0x2000;

// Notification codes in the high word of WM_COMMAND's LParam (0 = clicked / a command).
inline constexpr int BN_CLICKED = 0;
inline constexpr int ACCELERATOR_COMMAND = 1;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_DBLCLK = 2;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int CBN_DROPDOWN = 7;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_VSCROLL = 0x0602;  // a multi-line edit scrolled vertically

// Dialog and message-box ending ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The message number for `name`: the same name always gives the same number, >= 0xC000.
Message registerMessage(std::string_view name);

// Packing of two 16-bit halves into an LParam, as mouse and command messages carry them.
constexpr LParam makeLParam(int low, int high) {
  return static_cast<LParam>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int lowWord(LParam value) { return static_cast<int>(value & 0xFFFF); }
constexpr int highWord(LParam value) { return static_cast<int>((value >> 16) & 0xFFFF); }
// The signed halves of a mouse message's point.
constexpr int pointX(LParam value) { return static_cast<std::int16_t>(value & 0xFFFF); }
constexpr int pointY(LParam value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }
// The notification code of a WM_COMMAND.
constexpr int notificationCode(LParam value) { return highWord(value); }

}  // namespace platform::ui
