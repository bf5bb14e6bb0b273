/*
 * Shows one page of a Printout at a time in a resizable modal dialog, beside a column of buttons.
 * previewPrintout runs setPrintParams first and opens the dialog only when that succeeds. Button
 * clicks and shortcuts meet in PreviewDialog::command, while the wheel comes in through
 * WheelFilter; both end in a page change or in a new scale or scroll offset of PageView. The
 * dialog and the view each hold the current page number, and PreviewDialog::showPage sets both.
 * Painting works out geometry() afresh each time, so a resize leaves no stale scale behind.
 */
#include "platform/ui/PrintPreview.h"

#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

namespace S = style;
using K = ControlKind;

// The page ends at 6 + 212 = 218, which leaves 8 units before the column; the column ends at 226 +
// 56 = 282, 6 units short of the dialog's 288. A change to one of these widths has to be carried
// through the others.
constexpr int kColumnX = 226;  // dialog units: the buttons' column right of the page
constexpr int kColumnWidth = 56;

constexpr ControlTemplate kPreviewControls[] = {
    {previewId::page, K::Custom, nullptr, 6, 6, 212, 290, S::Border},
    {previewId::pageNumber, K::Static, "Page 1", kColumnX, 8, kColumnWidth, 10, S::Centered},
    {previewId::pageBox, K::Edit, nullptr, kColumnX, 22, 30, 12, S::TabStop | S::Border, 7},
    {previewId::go, K::PushButton, "&Go", kColumnX + 32, 21, 24, 14, S::TabStop},
    {previewId::first, K::PushButton, "&First", kColumnX, 42, kColumnWidth, 14, S::TabStop | S::Group},
    {previewId::previous, K::PushButton, "&Previous", kColumnX, 58, kColumnWidth, 14, S::TabStop},
    {previewId::next, K::PushButton, "&Next", kColumnX, 74, kColumnWidth, 14, S::TabStop},
    {previewId::last, K::PushButton, "&Last", kColumnX, 90, kColumnWidth, 14, S::TabStop},
    {previewId::fitPage, K::PushButton, "Fit P&age", kColumnX, 114, kColumnWidth, 14, S::TabStop},
    {previewId::fitWidth, K::PushButton, "Fit &Width", kColumnX, 130, kColumnWidth, 14, S::TabStop},
    {previewId::zoomIn, K::PushButton, "Zoom &In", kColumnX, 146, kColumnWidth, 14, S::TabStop},
    {previewId::zoomOut, K::PushButton, "Zoom &Out", kColumnX, 162, kColumnWidth, 14, S::TabStop},
    {IDOK, K::PushButton, "&Print", kColumnX, 240, kColumnWidth, 16, S::TabStop | S::DefaultButton},
    {IDCANCEL, K::PushButton, "&Close", kColumnX, 260, kColumnWidth, 16, S::TabStop},
};

constexpr DialogTemplate kPreviewTemplate{
    .name = "PRINT_PREVIEW",
    .caption = "PRINT PREVIEW",
    .x = 20,
    .y = 10,
    .w = 288,
    .h = 302,
    .controls = kPreviewControls,
};

constexpr int kMargin = 4;          // pixels of grey around the page
constexpr double kZoomStep = 1.25;  // one zoom step
constexpr int kWheelStep = 60;      // pixels scrolled by one notch of the wheel

// The size the user last gave a preview in this run.
std::optional<QSize>& rememberedSize() {
  // Stays empty until a preview gets a size event after setUp has recorded its design size. Being
  // static, it outlives each dialog.
  static std::optional<QSize> size;
  return size;
}

// Page takes the smaller of the two fitting scales, Width ignores the height and so may need
// scrolling, and Zoomed uses zoomScale_. The first two follow the window when it is resized; the
// last does not.
enum class Fit { Page, Width, Zoomed };
// Whether a page is shown from its top or scrolled to its bottom (coming back to it).
enum class FromBottom { No, Yes };

// Where the page lies in the view: its scale (view pixels per report unit) and offsets.
struct PageGeometry {
  double scale = 1;
  int left = 0;
  int top = 0;
};

// Paints one page on the view's widget at `geometry`, white on grey.
class PagePaint : public PainterDeviceContext {
 public:
  // The order matters: the grey and the white sheet are filled in view pixels, and only then are
  // origin and scale changed so that report units land on the sheet. The clip comes after that, so
  // it is in report units too, and it keeps drawing past the page's edge off the grey.
  PagePaint(Window& view, const DeviceCaps& caps, const PageGeometry& geometry) {
    const Size page = caps.area;
    QWidget* widget = detail::widgetOf(view);
    assert(widget != nullptr && "a page is painted while its view handles WM_PAINT");
    painter_ = std::make_unique<QPainter>(widget);
    painter_->fillRect(widget->rect(), Qt::gray);
    const int w = static_cast<int>(page.width * geometry.scale);
    const int h = static_cast<int>(page.height * geometry.scale);
    painter_->fillRect(QRect(geometry.left, geometry.top, w, h), Qt::white);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->translate(geometry.left, geometry.top);
    painter_->scale(geometry.scale, geometry.scale);
    painter_->setClipRect(QRect(0, 0, page.width, page.height));
    attach(*painter_);
    // The printout sees the printer's resolution and page size, not the screen's, so whatever it
    // places by these figures falls where it would on paper.
    setDeviceCaps(caps);
  }

 private:
  std::unique_ptr<QPainter> painter_;
};

class PageView : public Control {
 public:
  PageView(Dialog& dialog, Printout& printout, const DeviceCaps& caps)
      : Control(dialog, previewId::page), printout_(printout), caps_(caps) {}

  void showPage(int n, FromBottom fromBottom) {
    pageNumber_ = n;
    // maxScroll() depends on the page area, the scale and the view size but not on the page
    // number, so the offset found here holds for the new page.
    scrollY_ = fromBottom == FromBottom::Yes ? maxScroll() : 0;
    invalidate();
  }
  void setFit(Fit fit) {
    fit_ = fit;
    // The fit has to be set first, because the scroll range follows from the new scale. Fitting
    // the whole page normally leaves nothing to scroll, and the offset drops to 0.
    clampScroll();
    invalidate();
  }
  // Zooms by `steps` (negative: out) from the scale shown now.
  void zoom(int steps) {
    // Starting from the scale on screen makes the first step after a fit continue smoothly: a page
    // fitted at 0.4 goes to 0.5 with one step in and to 0.32 with one step out.
    const double from = geometry().scale;
    double scale = from;
    for (int i = 0; i < std::abs(steps); ++i) scale = steps > 0 ? scale * kZoomStep : scale / kZoomStep;
    zoomScale_ = std::clamp(scale, 0.02, 4.0);
    fit_ = Fit::Zoomed;
    clampScroll();
    invalidate();
  }
  // Scrolls by `pixels` down (negative: up); false when the page was already at that end.
  bool scroll(int pixels) {
    // The result compares offsets after clamping. With a range of 500, an offset of 480 and 60
    // pixels down, the offset becomes 500 and the result is true; the next call changes nothing
    // and returns false, which is the dialog's cue to turn the page.
    const int before = scrollY_;
    scrollY_ += pixels;
    clampScroll();
    invalidate();
    return scrollY_ != before;
  }
  PageGeometry geometry() const {
    const Size view = size();
    const Size page = caps_.area;
    // Example: a page of 1000 by 2000 units in a view of 408 by 1008 pixels gives 400 / 1000 = 0.4
    // by width and 1000 / 2000 = 0.5 by height. Fit::Page takes 0.4, so the sheet is 400 by 800
    // pixels with left 4 and top 104. The max with 1 avoids a division by zero for an empty page
    // area.
    const double byWidth = (view.width - 2 * kMargin) / static_cast<double>(std::max(1, page.width));
    const double byHeight = (view.height - 2 * kMargin) / static_cast<double>(std::max(1, page.height));
    PageGeometry g;
    g.scale = fit_ == Fit::Page ? std::min(byWidth, byHeight) : fit_ == Fit::Width ? byWidth : zoomScale_;
    // A view narrower or lower than its two margins would give a negative scale; this floor keeps
    // it positive.
    g.scale = std::max(g.scale, 0.001);
    const int w = static_cast<int>(page.width * g.scale);
    const int h = static_cast<int>(page.height * g.scale);
    g.left = w + 2 * kMargin <= view.width ? (view.width - w) / 2 : kMargin;
    // A sheet that fits is centred and the scroll offset plays no part; a taller one starts at the
    // margin and moves up by scrollY_.
    g.top = h + 2 * kMargin <= view.height ? (view.height - h) / 2 : kMargin - scrollY_;
    return g;
  }

  void sizeEvent(const SizeEvent& event) override {
    // A larger view shortens the scroll range, so an offset that was valid before may now lie past
    // the end.
    clampScroll();
    Control::sizeEvent(event);
  }
  void paintEvent(const PaintEvent&) override {
    PagePaint dc(*this, caps_, geometry());
    printout_.printPage(pageNumber_, dc);
  }

 private:
  Size size() const {
    const Rect r = clientRect();
    return {r.width(), r.height()};
  }
  int maxScroll() const {
    // Only the scale is used from geometry(), and that does not depend on scrollY_, so clamping by
    // this value is not circular. A sheet 1500 pixels high in a view of 1008 gives 1500 + 8 - 1008
    // = 500, which brings the sheet's bottom to the margin above the view's lower edge.
    const int h = static_cast<int>(caps_.area.height * geometry().scale);
    return std::max(0, h + 2 * kMargin - size().height);
  }
  void clampScroll() { scrollY_ = std::clamp(scrollY_, 0, maxScroll()); }

  Printout& printout_;
  DeviceCaps caps_;
  int pageNumber_ = 1;
  Fit fit_ = Fit::Page;
  // Read only while fit_ is Zoomed; zoom() sets both together.
  double zoomScale_ = 1;
  int scrollY_ = 0;
};

class PreviewDialog : public Dialog {
 public:
  PreviewDialog(Window* parent, Printout& printout, const DeviceCaps& caps)
      : Dialog(parent, kPreviewTemplate), printout_(printout), view_(*this, printout, caps) {}

  void setUp() override {
    Dialog::setUp();
    pageCount_ = printout_.pageCount();
    QWidget* surface = detail::widgetOf(*this);
    const QSize designed = surface->size();
    // Two thirds of the design size is the lower limit: a design width of 600 pixels can shrink to
    // 400. The upper limit is lifted altogether.
    surface->setMinimumSize(designed.width() * 2 / 3, designed.height() * 2 / 3);
    surface->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Must be set before the resize below: sizeEvent and layOut do nothing while designed_ is
    // empty. It keeps the size made from the template, not the remembered one, because layOut
    // measures its offsets from it.
    designed_ = designed;
    if (rememberedSize()) surface->resize(*rememberedSize());
    addShortcut(QKeySequence(Qt::Key_PageDown), [this] { command(previewId::next); });
    addShortcut(QKeySequence(Qt::Key_PageUp), [this] { command(previewId::previous); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { command(previewId::first); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { command(previewId::last); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { command(previewId::zoomIn); });
    // On many keyboards plus is the shifted equals key, so Ctrl with the unshifted key zooms in as
    // well.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { command(previewId::zoomIn); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { command(previewId::zoomOut); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { command(previewId::fitPage); });
    wheel_ = std::make_unique<WheelFilter>(*this);
    surface->installEventFilter(wheel_.get());
    // The page's widget needs the filter too, as an event filter sees only events sent to the
    // object it is installed on.
    if (const detail::DialogItem* page = detail::dataOf(*this).item(previewId::page)) page->widget->installEventFilter(wheel_.get());
    layOut();
    showPage(1);
  }

  void command(int id) override {
    switch (id) {
      case previewId::first:
        showPage(1);
        break;
      case previewId::previous:
        // Shortcuts call command() directly and never ask whether the button is enabled, so the
        // limits are checked here and for the next page as well.
        if (page_ > 1) showPage(page_ - 1);
        break;
      case previewId::next:
        if (printout_.hasNextPage(page_)) showPage(page_ + 1);
        break;
      case previewId::last:
        showPage(lastPage());
        break;
      case previewId::go:
        goToTypedPage();
        break;
      case previewId::fitPage:
        view_.setFit(Fit::Page);
        break;
      case previewId::fitWidth:
        view_.setFit(Fit::Width);
        break;
      case previewId::zoomIn:
        view_.zoom(1);
        break;
      case previewId::zoomOut:
        view_.zoom(-1);
        break;
      default:
        Dialog::command(id);
    }
  }

  void sizeEvent(const SizeEvent& event) override {
    Dialog::sizeEvent(event);
    // Size events that come before setUp has recorded the design size must neither overwrite the
    // remembered size nor lay anything out.
    if (designed_.isEmpty()) return;
    rememberedSize() = detail::widgetOf(*this)->size();
    layOut();
  }

 private:
  // Ctrl and the wheel zoom; the wheel alone scrolls, and past a page's end turns it.
  class WheelFilter : public QObject {
   public:
    explicit WheelFilter(PreviewDialog& preview) : preview_(preview) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Wheel) return false;
      auto& wheel = static_cast<QWheelEvent&>(*event);
      // Qt reports 120 for one notch of an ordinary wheel, positive when it is turned away from
      // the user.
      const int notches = wheel.angleDelta().y() / 120;
      if (notches != 0) preview_.wheel(notches, (wheel.modifiers() & Qt::ControlModifier) != 0);
      // Accepting the event and returning true ends its handling here, so a notch over the page is
      // not passed on to the dialog and counted twice.
      event->accept();
      return true;
    }

   private:
    PreviewDialog& preview_;
  };

  void wheel(int notches, bool zoom) {
    if (zoom) {
      view_.zoom(notches);
    } else if (!view_.scroll(-notches * kWheelStep)) {
      // At the page's end the wheel goes on to the next page (or back to the previous).
      if (notches < 0 && printout_.hasNextPage(page_)) showPage(page_ + 1);
      else if (notches > 0 && page_ > 1) showPage(page_ - 1, FromBottom::Yes);
    }
  }

  void addShortcut(const QKeySequence& keys, std::function<void()> action) {
    // The widget is the shortcut's parent and deletes it, so the captured dialog pointer is not
    // kept beyond the window.
    auto* shortcut = new QShortcut(keys, detail::widgetOf(*this));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, std::move(action));
  }

  int lastPage() {
    // A count of 0 means the number of pages is not known; the end is then found by asking onwards
    // from the current page.
    if (pageCount_ > 0) return pageCount_;
    int n = page_;
    while (printout_.hasNextPage(n)) ++n;
    return n;
  }

  void goToTypedPage() {
    const std::string typed = itemText(previewId::pageBox);
    int n = 0;
    // The whole text must be a number: empty text, "5a", a leading blank and a value too large for
    // int all beep and leave the page as it is.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), n);
    if (error != std::errc() || end != typed.data() + typed.size() || n < 1) {
      beep();
      return;
    }
    // A number past the end goes to the last page. Without a count the loop below steps back until
    // the page before n has a successor: with 5 pages, 9 falls to 5, because page 4 is the first
    // one found that has a next page.
    if (pageCount_ > 0) n = std::min(n, pageCount_);
    while (n > 1 && pageCount_ == 0 && !printout_.hasNextPage(n - 1)) --n;
    showPage(n);
  }

  // The page fills the window; the buttons keep their column at the right edge.
  void layOut() {
    QWidget* surface = detail::widgetOf(*this);
    if (surface == nullptr || designed_.isEmpty()) return;
    // Each position is worked out from the template plus the growth since the design size, never
    // from the current position, so repeated resizing adds up no error. In a window 150 pixels
    // wider than designed, the page gets 150 pixels wider and the buttons move right by 150.
    const int dx = surface->width() - designed_.width();
    const int dy = surface->height() - designed_.height();
    for (const detail::DialogItem& item : detail::dataOf(*this).items) {
      if (item.widget == nullptr) continue;
      const Rect r = dialogUnitsToPixels(
          {item.blueprint->x, item.blueprint->y, item.blueprint->x + item.blueprint->w, item.blueprint->y + item.blueprint->h});
      if (item.blueprint->id == previewId::page) {
        item.widget->setGeometry(r.left, r.top, r.width() + dx, r.height() + dy);
      } else {
        // Print and Close also follow the bottom edge; the other controls keep their height.
        const int down = item.blueprint->id == IDOK || item.blueprint->id == IDCANCEL ? dy : 0;
        item.widget->move(r.left + dx, r.top + down);
      }
    }
  }

  void showPage(int n, FromBottom fromBottom = FromBottom::No) {
    page_ = n;
    view_.showPage(n, fromBottom);
    std::string where = "Page " + std::to_string(n);
    if (pageCount_ > 0) where += " of " + std::to_string(pageCount_);
    setItemText(previewId::pageNumber, where);
    // Asked of the printout rather than taken from pageCount_, so the buttons are right when the
    // count is unknown too.
    const bool more = printout_.hasNextPage(n);
    for (int id : {previewId::next, previewId::last}) more ? enableItem(id) : disableItem(id);
    for (int id : {previewId::previous, previewId::first}) n > 1 ? enableItem(id) : disableItem(id);
  }

  Printout& printout_;
  PageView view_;
  // Refers back to the dialog and is destroyed before it; Qt drops a destroyed filter object from
  // the widgets it watched.
  std::unique_ptr<WheelFilter> wheel_;
  QSize designed_;
  int page_ = 1;
  int pageCount_ = 0;
};

}  // namespace

PreviewOutcome previewPrintout(Window* parent, Printer& printer, Printout& printout) {
  {
    const auto measuring = printer.measuringContext();
    // The inner block ends the measuring context before the dialog opens.
    if (!printout.setPrintParams(*measuring)) {
      messageBox(parent, printout.failureText(), "ERROR", MB_OK | MB_ICONSTOP);
      return PreviewOutcome::Close;
    }
  }
  PreviewDialog dialog(parent, printout, printer.deviceCaps());
  return dialog.execute() == IDOK ? PreviewOutcome::Print : PreviewOutcome::Close;
}

}  // namespace platform::ui
