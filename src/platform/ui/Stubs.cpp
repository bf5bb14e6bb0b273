// Placeholder bodies while the layer is being written; each moves to its own file.
#include "platform/ui/Accelerators.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/NoticeBox.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ShadedPanel.h"
#include "platform/ui/Static.h"
#include "platform/ui/Timer.h"

#include <QPainter>

namespace platform::ui {
namespace detail {
// Both members are plain pointers that own nothing. No code here adds to `children`, so the list
// stays empty even for a window that is named as a parent.
struct WindowImpl {
  Window* parent = nullptr;
  std::vector<Window*> children;
};
}  // namespace detail

// Every name gets the same number, so messages registered under different names cannot be told
// apart by their id.
Message registerMessage(std::string_view) { return 0xC000; }
Message shadeColorMessage() { return registerMessage("BWCC_CtlColor_Shade"); }

// Remembers the parent but does not enter this window in the parent's list of children.
Window::Window(Window* parent) : impl_(std::make_unique<detail::WindowImpl>()) { impl_->parent = parent; }
Window::~Window() = default;
// The answer comes back within the call: send() passes to message(), which passes to
// defaultMessage(), which gives 0.
Result Window::send(Message m, WParam w, LParam l) { return message(m, w, l); }
// The message is dropped, not queued, so code that waits for a posted message to arrive waits in
// vain.
void Window::post(Message, WParam, LParam) {}
Result Window::message(Message m, WParam w, LParam l) { return defaultMessage(m, w, l); }
Result Window::defaultMessage(Message, WParam, LParam) { return 0; }
void Window::command(int) {}
void Window::notify(int, int) {}
bool Window::canClose() { return true; }
void Window::setUp() {}
void Window::createChild(const Rect&) {}
void Window::createPopup(const Rect&) {}
// Stays false after create calls too, since those make nothing.
bool Window::exists() const { return false; }
// Reports that the window was not closed, without asking canClose() or calling destroy().
bool Window::close() { return false; }
void Window::destroy() {}
Window* Window::parent() const { return impl_->parent; }
// The reference points into this window's own data and is valid only as long as the window lives.
const std::vector<Window*>& Window::children() const { return impl_->children; }
int Window::id() const { return 0; }
// Empty even after setCaption(), which keeps nothing; show(), enable() and setFocus() likewise
// leave their queries at false.
std::string Window::caption() { return {}; }
void Window::setCaption(std::string_view) {}
void Window::show() {}
void Window::hide() {}
bool Window::isVisible() const { return false; }
void Window::enable() {}
void Window::disable() {}
bool Window::isEnabled() const { return false; }
void Window::setFocus() {}
bool Window::hasFocus() const { return false; }
Window* Window::focused() { return nullptr; }
Rect Window::windowRect() const { return {}; }
Rect Window::clientRect() const { return {}; }
void Window::moveWindow(const Rect&, Repaint) {}
// Client and screen coordinates are the same here, so the two conversions still undo each other:
// (10, 20) maps to (10, 20) both ways.
Point Window::clientToScreen(Point p) const { return p; }
Point Window::screenToClient(Point p) const { return p; }
void Window::invalidate() {}
void Window::repaintNow() {}
void Window::captureMouse() {}
void Window::releaseMouse() {}
bool Window::hasMouseCapture() const { return false; }
void Window::setIcon(std::string_view) {}

// A frame is a top-level window, so parent() gives null for it.
FrameWindow::FrameWindow(std::string_view) : Window(nullptr) {}
FrameWindow::~FrameWindow() = default;
void FrameWindow::create() {}
void FrameWindow::setClientSize(Size) {}

Size dialogBaseUnits() { return {6, 13}; }
// The conversions pass units through one to one and do not use dialogBaseUnits(): 40 units come
// out as 40 pixels.
Rect dialogUnitsToPixels(const Rect& r) { return r; }
int dialogUnitsToPixelsX(int u) { return u; }
int dialogUnitsToPixelsY(int u) { return u; }

// One pointer serves all dialogs, so dialogTemplate() gives the template of the dialog constructed
// last. The address is kept, not a copy: the template must outlive those calls.
static const DialogTemplate* stubTemplate = nullptr;
Dialog::Dialog(Window* parent, const DialogTemplate& t) : Window(parent) { stubTemplate = &t; }
Dialog::~Dialog() = default;
// Returns at once with the answer of a user who backed out, so callers take their cancel path;
// endDialog() has no loop to end.
int Dialog::execute() { return IDCANCEL; }
void Dialog::create() {}
void Dialog::endDialog(int) {}
void Dialog::command(int) {}
const DialogTemplate& Dialog::dialogTemplate() const { return *stubTemplate; }
std::string_view Dialog::name() const { return {}; }
bool Dialog::isModal() const { return false; }
// Null for every id, including ids of controls that were constructed on this dialog, so callers
// have to test the result.
Control* Dialog::control(int) const { return nullptr; }
std::string Dialog::itemText(int) const { return {}; }
void Dialog::setItemText(int, std::string_view) {}
void Dialog::enableItem(int) {}
void Dialog::disableItem(int) {}
bool Dialog::isItemEnabled(int) const { return false; }
void Dialog::focusItem(int) {}
std::optional<Rect> Dialog::itemRect(int) const { return {}; }
int Dialog::focusedItem() const { return 0; }

Control::Control(Dialog& parent, int) : Window(&parent) {}
Control::~Control() = default;
// The unchecked cast holds because the constructor takes a Dialog reference and hands its address
// to Window as the parent; it would break if a Control could get another kind of parent.
Dialog& Control::dialog() const { return *static_cast<Dialog*>(parent()); }
bool Control::isAttached() const { return false; }

Edit::Edit(Dialog& parent, int id, int) : Control(parent, id) {}
Edit::~Edit() = default;
// Text, capacity, read-only state and selection are not stored, so each getter gives the same
// answer whatever was set before.
std::string Edit::text() const { return {}; }
void Edit::setText(std::string_view) {}
int Edit::textLength() const { return 0; }
int Edit::capacity() const { return 0; }
void Edit::setCapacity(int) {}
void Edit::setReadOnly(ReadOnly) {}
bool Edit::isReadOnly() const { return false; }
void Edit::setCharacterFilter(CharacterFilter) {}
TextSelection Edit::selection() const { return {}; }
void Edit::setSelection(int, int) {}
int Edit::caretPosition() const { return 0; }
void Edit::setCaretPosition(int) {}
// Hands the message on unchanged and returns the answer of the base class.
Result Edit::message(Message m, WParam w, LParam l) { return Control::message(m, w, l); }
void Edit::setUp() {}

ComboBox::ComboBox(Dialog& parent, int id, int) : Control(parent, id) {}
ComboBox::~ComboBox() = default;
// Adding gives -1, the same value the searches and selectedIndex() use for "none", which agrees
// with a count() that stays 0. An index from here must be checked before use.
int ComboBox::addString(std::string_view) { return -1; }
int ComboBox::insertString(int, std::string_view) { return -1; }
void ComboBox::deleteString(int) {}
void ComboBox::clearList() {}
int ComboBox::count() const { return 0; }
std::string ComboBox::string(int) const { return {}; }
std::vector<std::string> ComboBox::strings() const { return {}; }
int ComboBox::findString(std::string_view, int) const { return -1; }
int ComboBox::findStringExact(std::string_view, int) const { return -1; }
int ComboBox::selectedIndex() const { return -1; }
void ComboBox::setSelectedIndex(int) {}
std::string ComboBox::text() const { return {}; }
void ComboBox::setText(std::string_view) {}
void ComboBox::setCapacity(int) {}
void ComboBox::setUp() {}

ListBox::ListBox(Dialog& parent, int id) : Control(parent, id) {}
ListBox::~ListBox() = default;
// Follows the same pattern as ComboBox: nothing is stored, -1 stands for no entry, and
// selectedIndices() is empty even after select().
int ListBox::addString(std::string_view) { return -1; }
int ListBox::insertString(int, std::string_view) { return -1; }
void ListBox::deleteString(int) {}
void ListBox::clearList() {}
int ListBox::count() const { return 0; }
std::string ListBox::string(int) const { return {}; }
std::vector<std::string> ListBox::strings() const { return {}; }
int ListBox::findString(std::string_view, int) const { return -1; }
int ListBox::findStringExact(std::string_view, int) const { return -1; }
int ListBox::selectedIndex() const { return -1; }
void ListBox::setSelectedIndex(int) {}
bool ListBox::isSelected(int) const { return false; }
void ListBox::select(int) {}
void ListBox::unselect(int) {}
std::vector<int> ListBox::selectedIndices() const { return {}; }
int ListBox::topIndex() const { return 0; }
void ListBox::setTopIndex(int) {}

Button::Button(Dialog& parent, int id) : Control(parent, id) {}
Button::~Button() = default;
bool Button::isPushed() const { return false; }
CheckBox::CheckBox(Dialog& parent, int id) : Button(parent, id) {}
CheckBox::~CheckBox() = default;
bool CheckBox::isChecked() const { return false; }
void CheckBox::check() {}
void CheckBox::uncheck() {}
// A radio button is a CheckBox, which is a Button, so it shares their state queries; isChecked()
// stays false after check().
RadioButton::RadioButton(Dialog& parent, int id) : CheckBox(parent, id) {}
RadioButton::~RadioButton() = default;

Static::Static(Dialog& parent, int id) : Control(parent, id) {}
Static::~Static() = default;
std::string Static::text() { return {}; }
void Static::setText(std::string_view) {}
ShadedPanel::ShadedPanel(Dialog& parent, int id) : Control(parent, id) {}
ShadedPanel::~ShadedPanel() = default;
ProgressBar::ProgressBar(Dialog& parent, int id) : Control(parent, id) {}
ProgressBar::~ProgressBar() = default;
// The value is dropped, so progress() reads 0 afterwards.
void ProgressBar::setProgress(int) {}
int ProgressBar::progress() const { return 0; }

// Gives IDOK whatever the flags are, so a box with Yes and No gets an answer that is neither of
// them; callers that compare with IDYES take their other branch.
int messageBox(Window*, std::string_view, std::string_view, unsigned) { return IDOK; }
int systemMessageBox(Window*, std::string_view, std::string_view, unsigned) { return IDOK; }
void beep() {}
void MessageBoxNoticeSink::notify(const platform::Notice&) {}
unsigned messageBoxFlags(platform::NoticeIcon) { return MB_OK; }

void installAccelerators(std::span<const Accelerator>, Window*) {}

// Empty, yet it has to be defined before the constructor, because make_unique needs the complete
// type. The other empty structs below serve the same purpose.
struct Application::Impl {};
Application::Application(std::string_view, int&, char**) : impl_(std::make_unique<Impl>()) {}
Application::~Application() = default;
// Null even while an Application object exists, so callers must test it before use.
Application* Application::instance() { return nullptr; }
void Application::setMainWindow(Window*) {}
Window* Application::mainWindow() const { return nullptr; }
// Returns 0 immediately without running an event loop; a code passed to quit() is not kept.
int Application::run() { return 0; }
void Application::quit(int) {}
// The handler is discarded and will not be called.
void Application::setPoliteEndHandler(std::function<void()>) {}
// Takes no lock, so every copy of the program is told that it is the only one.
bool acquireSingleInstance(std::string_view) { return true; }

struct Timer::Impl {};
// Neither the window nor the interval is kept: the timer does not fire, and isRunning() is false
// from the start.
Timer::Timer(Window&, int, std::chrono::milliseconds) : impl_(std::make_unique<Impl>()) {}
Timer::~Timer() = default;
void Timer::stop() {}
bool Timer::isRunning() const { return false; }

void showHelp(Window*, std::string_view) {}
// An empty optional, not an empty string: the caller sees that no file was chosen. findResource()
// below answers "not found" in the same way.
std::optional<std::string> openFileDialog(Window*, std::string_view) { return {}; }
void setResourceDirectory(std::string_view) {}
std::string resourceDirectory() { return {}; }
std::optional<std::string> findResource(std::string_view) { return {}; }
bool hasBitmap(std::string_view) { return false; }

// Not owned: whoever installs an interceptor must keep it alive until it has been replaced. Null
// means none is installed.
static ModalInterceptor* currentInterceptor = nullptr;
// Returns the one it replaces so that uses can nest: install B over A, get A back, and pass A in
// again when done. Passing null removes the current one.
ModalInterceptor* setModalInterceptor(ModalInterceptor* i) {
  auto* previous = currentInterceptor;
  currentInterceptor = i;
  return previous;
}
ModalInterceptor* modalInterceptor() { return currentInterceptor; }

// The face name is not used, and the remaining fields keep the defaults of LogFont. Height and
// weight are narrowed to 16 bits, so they must lie in -32768..32767; a height of 40000 would
// become -25536.
LogFont makeLogFont(std::string_view, int height, int weight) {
  LogFont f;
  f.height = static_cast<std::int16_t>(height);
  f.weight = static_cast<std::int16_t>(weight);
  return f;
}

struct PainterDeviceContext::State {};
// The painter is not kept, here or in attach(), so nothing drawn on this context reaches it.
PainterDeviceContext::PainterDeviceContext(QPainter&) : state_(std::make_unique<State>()) {}
PainterDeviceContext::PainterDeviceContext() : state_(std::make_unique<State>()) {}
PainterDeviceContext::~PainterDeviceContext() = default;
void PainterDeviceContext::attach(QPainter&) {}
// The select and set calls return a fixed default, not what was selected before, so selecting the
// returned value again restores nothing.
Pen PainterDeviceContext::selectPen(const Pen&) { return {}; }
Brush PainterDeviceContext::selectBrush(const Brush&) { return {}; }
LogFont PainterDeviceContext::selectFont(const LogFont&) { return {}; }
Rgb PainterDeviceContext::setTextColor(Rgb) { return {}; }
Rgb PainterDeviceContext::setBackgroundColor(Rgb) { return {}; }
BackgroundMode PainterDeviceContext::setBackgroundMode(BackgroundMode) { return BackgroundMode::Opaque; }
void PainterDeviceContext::textOut(Point, std::string_view) {}
void PainterDeviceContext::textOutClipped(Point, const Rect&, std::string_view) {}
// The same default size for every text; widths measured here do not depend on the string.
Size PainterDeviceContext::textExtent(std::string_view) { return {}; }
TextMetrics PainterDeviceContext::textMetrics() { return {}; }
Point PainterDeviceContext::moveTo(Point) { return {}; }
void PainterDeviceContext::lineTo(Point) {}
void PainterDeviceContext::rectangle(const Rect&) {}
void PainterDeviceContext::fillRect(const Rect&, const Brush&) {}
void PainterDeviceContext::polygon(std::span<const Point>) {}
void PainterDeviceContext::ellipse(const Rect&) {}
void PainterDeviceContext::pie(const Rect&, Point, Point) {}
void PainterDeviceContext::setPixel(Point, Rgb) {}
// False for every name, in line with hasBitmap() above, which finds none either.
bool PainterDeviceContext::stretchBitmap(std::string_view, const Rect&, const Rect&) { return false; }
bool PainterDeviceContext::drawBitmap(std::string_view, Point) { return false; }
void PainterDeviceContext::setClipRect(const Rect&) {}
void PainterDeviceContext::clearClip() {}
WindowPaint::WindowPaint(Window&) {}
WindowPaint::~WindowPaint() = default;
struct ImageDeviceContext::Image {};
ImageDeviceContext::ImageDeviceContext(Size) : image_(std::make_unique<Image>()) {}
ImageDeviceContext::~ImageDeviceContext() = default;
// Gives a default colour regardless of earlier drawing, since no pixels are stored.
Rgb ImageDeviceContext::pixel(Point) { return {}; }
// Writes no file and reports that by returning false.
bool ImageDeviceContext::savePng(const std::string&) { return false; }

}  // namespace platform::ui
