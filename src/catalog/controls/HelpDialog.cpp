#include "catalog/controls/HelpDialog.h"

#include "catalog/controls/HelpTopics.h"
#include "platform/ui/ColorRequest.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr Rgb kHelpBack{0, 255, 255};
constexpr Rgb kHelpText{0, 0, 0};
constexpr Rgb kShadow{128, 128, 128};
constexpr int kShadowDepth = 10;
constexpr Message kPlaceShadows = WM_USER + 100;

}  // namespace

ShadowStrip::ShadowStrip(const Window& dialog, const Rect& screenRect) : Window(nullptr) {
  createPopup(screenRect, dialog);
}

ShadowStrip::~ShadowStrip() { destroy(); }

Result ShadowStrip::message(Message message, WParam wParam, LParam lParam) {
  if (message != WM_ERASEBKGND || wParam == 0) return Window::message(message, wParam, lParam);
  auto& dc = *reinterpret_cast<DeviceContext*>(wParam);
  const BackgroundMode old = dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.fillRect(clientRect(), Brush::solid(kShadow));
  dc.setBackgroundMode(old);
  return 1;
}

HelpDialog::HelpDialog(Window& parent, const DialogTemplate& resource) : Dialog(&parent, resource) {}

HelpDialog::~HelpDialog() {
  bottomShadow_.reset();
  rightShadow_.reset();
}

void HelpDialog::setUp() {
  Dialog::setUp();
  makeShadows();
  // Once more from the loop, when the window system has framed and placed the dialog.
  post(kPlaceShadows);
}

void HelpDialog::makeShadows() {
  bottomShadow_.reset();
  rightShadow_.reset();
  if (!exists()) return;
  const Rect r = windowRect();
  bottomShadow_ = std::make_unique<ShadowStrip>(
      *this, Rect{r.left + kShadowDepth, r.bottom, r.right + kShadowDepth, r.bottom + kShadowDepth});
  rightShadow_ = std::make_unique<ShadowStrip>(
      *this, Rect{r.right, r.top + kShadowDepth, r.right + kShadowDepth, r.bottom + kShadowDepth});
}

Result HelpDialog::message(Message message, WParam wParam, LParam lParam) {
  if (message == shadeColorMessage()) {
    ColorRequest& request = ColorRequest::from(lParam);
    request.setColors(kHelpText, kHelpBack, BackgroundMode::Transparent);
    request.brush = Brush::solid(kHelpBack);
    return 1;
  }
  switch (message) {
    case WM_CTLCOLOR: {
      ColorRequest& request = ColorRequest::from(lParam);
      if (request.kind != ColorKind::Static && request.kind != ColorKind::Dialog) break;
      request.setColors(kHelpText, kHelpBack, BackgroundMode::Transparent);
      request.brush = Brush::solid(kHelpBack);
      return 1;
    }
    case kPlaceShadows:
      makeShadows();
      return 0;
    case WM_ACTIVATEAPP:
      if (wParam != 0) makeShadows();
      break;
    case WM_MOVE: {
      const Result result = Dialog::message(message, wParam, lParam);
      makeShadows();
      return result;
    }
    default:
      break;
  }
  return Dialog::message(message, wParam, lParam);
}

void showHelpDialog(Window& parent, std::string_view resource, std::string_view note) {
  const std::unique_ptr<HelpResource> withNote = note.empty() ? nullptr : helpWithNote(resource, note);
  const DialogTemplate* help = withNote != nullptr ? &withNote->dialog() : helpDialogTemplate(resource);
  if (help == nullptr) return;
  HelpDialog dialog(parent, *help);
  (void)dialog.execute();
}

}  // namespace catalog
