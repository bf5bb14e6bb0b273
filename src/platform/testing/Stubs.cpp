// Placeholder bodies while the driver is being written.
#include "platform/testing/Input.h"
#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"

#include <utility>

#include "platform/ui/Message.h"

namespace platform::testing {

// Builds the application on the first call and returns the same object afterwards. The argument
// count and array are static as well, so they stay valid for as long as the application may refer
// to them; argv ends with a null pointer, as main's does.
platform::ui::Application& testApplication() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  static platform::ui::Application app("Test", argc, argv);
  return app;
}

// The action is moved in and the same object is returned, so calls can be chained.
DialogExpectation& DialogExpectation::run(std::function<void(Dialog&)> a) { action = std::move(a); return *this; }
DialogExpectation& DialogExpectation::endWith(int id) { endId = id; return *this; }
MessageBoxExpectation& MessageBoxExpectation::answer(int id) { answerId = id; return *this; }
// Copies the characters, so the caller's view need not outlive this call.
MessageBoxExpectation& MessageBoxExpectation::withText(std::string_view t) { text = std::string(t); return *this; }
// Keeps the interceptor that was installed before, for the destructor to put back. Nested drivers
// must therefore go away in reverse order of creation.
UiDriver::UiDriver() { previous_ = platform::ui::setModalInterceptor(this); }
UiDriver::~UiDriver() { platform::ui::setModalInterceptor(previous_); }
// The reference stays valid while more expectations are added, because a deque does not move its
// elements when it grows at the end.
DialogExpectation& UiDriver::expectDialog(std::string_view n) { dialogs_.emplace_back().nameOrCaption = n; return dialogs_.back(); }
MessageBoxExpectation& UiDriver::expectMessageBox(std::string_view c) { boxes_.emplace_back().caption = c; return boxes_.back(); }
void UiDriver::expectFileDialog(std::optional<std::string> name) { files_.push_back(std::move(name)); }
void UiDriver::dialogStarted(Dialog&) {}
// Answers IDOK whatever buttons the box has; boxes_ is not consulted and nothing is recorded.
int UiDriver::messageBox(const platform::ui::MessageBoxRequest&) { return platform::ui::IDOK; }
std::optional<std::string> UiDriver::openFile(Window*, std::string_view) { return {}; }
void UiDriver::showHelp(Window*, std::string_view) {}

// The input functions from here to activate have empty bodies: they send no event and leave the
// window as it was.
void click(Window&, int) {}
void doubleClick(Window&, int) {}
void rightClick(Window&, int) {}
void clickAt(Window&, Point) {}
void doubleClickAt(Window&, Point) {}
void rightClickAt(Window&, Point) {}
void pressLeft(Window&, Point) {}
void moveMouse(Window&, Point) {}
void releaseLeft(Window&, Point) {}
void pressKey(platform::ui::VirtualKey, unsigned) {}
void typeKeys(std::string_view) {}
void processEvents() {}
void activate(Window&) {}
// Returns 0 whatever has the focus.
int focusedId() { return 0; }

RecordingDeviceContext::RecordingDeviceContext(int w, int h) : charWidth_(w), charHeight_(h) {}
// The selecting methods store the new value and return the old one, but add no line to calls_.
Pen RecordingDeviceContext::selectPen(const Pen& p) { return std::exchange(pen_, p); }
Brush RecordingDeviceContext::selectBrush(const Brush& b) { return std::exchange(brush_, b); }
LogFont RecordingDeviceContext::selectFont(const LogFont& f) { return std::exchange(font_, f); }
Rgb RecordingDeviceContext::setTextColor(Rgb c) { return std::exchange(textColor_, c); }
Rgb RecordingDeviceContext::setBackgroundColor(Rgb c) { return std::exchange(backgroundColor_, c); }
BackgroundMode RecordingDeviceContext::setBackgroundMode(BackgroundMode m) { return std::exchange(backgroundMode_, m); }
// The drawing methods with empty bodies leave both calls_ and the stored state unchanged.
void RecordingDeviceContext::textOut(Point, std::string_view) {}
void RecordingDeviceContext::textOutClipped(Point, const Rect&, std::string_view) {}
// Width is the number of chars times the cell width: 4 chars at width 6 give 24.
Size RecordingDeviceContext::textExtent(std::string_view t) { return {static_cast<int>(t.size()) * charWidth_, charHeight_}; }
// All metrics are value-initialised, independent of the cell size.
TextMetrics RecordingDeviceContext::textMetrics() { return {}; }
Point RecordingDeviceContext::moveTo(Point p) { return std::exchange(position_, p); }
// Only the current position changes, so a following moveTo returns this point.
void RecordingDeviceContext::lineTo(Point p) { position_ = p; }
void RecordingDeviceContext::rectangle(const Rect&) {}
void RecordingDeviceContext::fillRect(const Rect&, const Brush&) {}
void RecordingDeviceContext::polygon(std::span<const Point>) {}
void RecordingDeviceContext::ellipse(const Rect&) {}
void RecordingDeviceContext::pie(const Rect&, Point, Point) {}
void RecordingDeviceContext::setPixel(Point, Rgb) {}
// Reports success without looking at the name or the rectangles.
bool RecordingDeviceContext::stretchBitmap(std::string_view, const Rect&, const Rect&) { return true; }
bool RecordingDeviceContext::drawBitmap(std::string_view, Point) { return true; }
void RecordingDeviceContext::setClipRect(const Rect&) {}
void RecordingDeviceContext::clearClip() {}
void RecordingDeviceContext::record(std::string c) { calls_.push_back(std::move(c)); }
// The describe overloads return an empty string for every value.
std::string describe(Rgb) { return {}; }
std::string describe(const Pen&) { return {}; }
std::string describe(const Brush&) { return {}; }

}  // namespace platform::testing
