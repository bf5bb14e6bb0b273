#include "platform/ui/PrintPreview.h"

#include <QPainter>
#include <algorithm>
#include <cassert>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

namespace S = style;
using K = ControlKind;

constexpr ControlTemplate kPreviewControls[] = {
    {previewId::page, K::Custom, nullptr, 6, 6, 212, 290, S::Border},
    {previewId::pageNumber, K::Static, "Page 1", 226, 8, 50, 10, S::Centered},
    {previewId::previous, K::PushButton, "&Previous", 226, 24, 50, 16, S::TabStop | S::Group},
    {previewId::next, K::PushButton, "&Next", 226, 44, 50, 16, S::TabStop},
    {IDOK, K::PushButton, "&Print", 226, 240, 50, 16, S::TabStop | S::DefaultButton},
    {IDCANCEL, K::PushButton, "&Close", 226, 260, 50, 16, S::TabStop},
};

constexpr DialogTemplate kPreviewTemplate{
    .name = "PRINT_PREVIEW",
    .caption = "PRINT PREVIEW",
    .x = 20,
    .y = 10,
    .w = 282,
    .h = 302,
    .controls = kPreviewControls,
};

// Paints a page on the view's widget: the page scaled into the view, white on grey.
class PagePaint : public PainterDeviceContext {
 public:
  PagePaint(Window& view, const DeviceCaps& caps) {
    const Size page = caps.area;
    QWidget* widget = detail::widgetOf(view);
    assert(widget != nullptr && "a page is painted while its view handles WM_PAINT");
    painter_ = std::make_unique<QPainter>(widget);
    painter_->fillRect(widget->rect(), Qt::gray);
    const double scale = std::min((widget->width() - 8) / static_cast<double>(std::max(1, page.width)),
                                  (widget->height() - 8) / static_cast<double>(std::max(1, page.height)));
    const int w = static_cast<int>(page.width * scale);
    const int h = static_cast<int>(page.height * scale);
    const int left = (widget->width() - w) / 2;
    const int top = (widget->height() - h) / 2;
    painter_->fillRect(QRect(left, top, w, h), Qt::white);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->translate(left, top);
    painter_->scale(scale, scale);
    painter_->setClipRect(QRect(0, 0, page.width, page.height));
    attach(*painter_);
    setDeviceCaps(caps);
  }

 private:
  std::unique_ptr<QPainter> painter_;
};

class PageView : public Control {
 public:
  PageView(Dialog& dialog, Printout& printout, const DeviceCaps& caps)
      : Control(dialog, previewId::page), printout_(printout), caps_(caps) {}
  void showPage(int n) {
    pageNumber_ = n;
    invalidate();
  }
  void paintEvent(const PaintEvent&) override {
    PagePaint dc(*this, caps_);
    printout_.printPage(pageNumber_, dc);
  }

 private:
  Printout& printout_;
  DeviceCaps caps_;
  int pageNumber_ = 1;
};

class PreviewDialog : public Dialog {
 public:
  PreviewDialog(Window* parent, Printout& printout, const DeviceCaps& caps)
      : Dialog(parent, kPreviewTemplate), printout_(printout), view_(*this, printout, caps) {}

  void setUp() override {
    Dialog::setUp();
    showPage(1);
  }
  void command(int id) override {
    if (id == previewId::next && printout_.hasNextPage(page_)) return showPage(page_ + 1);
    if (id == previewId::previous && page_ > 1) return showPage(page_ - 1);
    if (id == previewId::next || id == previewId::previous) return;
    Dialog::command(id);
  }

 private:
  void showPage(int n) {
    page_ = n;
    view_.showPage(n);
    setItemText(previewId::pageNumber, "Page " + std::to_string(n));
    if (printout_.hasNextPage(n)) enableItem(previewId::next); else disableItem(previewId::next);
    if (n > 1) enableItem(previewId::previous); else disableItem(previewId::previous);
  }

  Printout& printout_;
  PageView view_;
  int page_ = 1;
};

}  // namespace

PreviewOutcome previewPrintout(Window* parent, Printer& printer, Printout& printout) {
  {
    const auto measuring = printer.measuringContext();
    if (!printout.setPrintParams(*measuring)) {
      messageBox(parent, printout.failureText(), "ERROR", MB_OK | MB_ICONSTOP);
      return PreviewOutcome::Close;
    }
  }
  PreviewDialog dialog(parent, printout, printer.deviceCaps());
  return dialog.execute() == IDOK ? PreviewOutcome::Print : PreviewOutcome::Close;
}

}  // namespace platform::ui
