/*
 * Runs a help dialog modally and keeps two shadow strips, separate popup windows, in line with its
 * edges. Setting up, moving and activation of the program all lead to makeShadows, which throws
 * the old strips away and builds new ones from the dialog's current screen rectangle.
 */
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
// Private to this dialog, and clear of the dialog manager's own messages at WM_USER and WM_USER +
// 1.
constexpr Message kPlaceShadows = WM_USER + 100;

// Black on cyan, the help dialogs' colours.
void answerHelpColors(ColorRequest& request) {
  request.setColors(kHelpText, kHelpBack, BackgroundMode::Transparent);
  request.brush = Brush::solid(kHelpBack);
}

}  // namespace

ShadowStrip::ShadowStrip(const Window& dialog, const Rect& screenRect) : Window(nullptr) {
  createPopup(screenRect, dialog);
}

ShadowStrip::~ShadowStrip() { destroy(); }

bool ShadowStrip::eraseEvent(const EraseEvent& event) {
  const BackgroundMode old = event.dc.setBackgroundMode(BackgroundMode::Transparent);
  event.dc.fillRect(clientRect(), Brush::solid(kShadow));
  event.dc.setBackgroundMode(old);
  return true;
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
  // Without a window there is no rectangle to follow, so the dialog is left with no strips.
  if (!exists()) return;
  const Rect r = windowRect();
  // A dialog at (100, 100) to (300, 200) gets a bottom strip from (110, 200) to (310, 210) and a
  // right strip from (300, 110) to (310, 210). They overlap in the lower right corner.
  bottomShadow_ = std::make_unique<ShadowStrip>(
      *this, Rect{r.left + kShadowDepth, r.bottom, r.right + kShadowDepth, r.bottom + kShadowDepth});
  rightShadow_ = std::make_unique<ShadowStrip>(
      *this, Rect{r.right, r.top + kShadowDepth, r.right + kShadowDepth, r.bottom + kShadowDepth});
}

bool HelpDialog::shadeColorEvent(ColorEvent& event) {
  answerHelpColors(event.request);
  return true;
}

bool HelpDialog::colorEvent(ColorEvent& event) {
  if (event.request.kind != ColorKind::Static && event.request.kind != ColorKind::Dialog) return Dialog::colorEvent(event);
  answerHelpColors(event.request);
  return true;
}

Result HelpDialog::userMessage(const UserMessage& message) {
  if (message.number() != kPlaceShadows) return Dialog::userMessage(message);
  makeShadows();
  return 0;
}

void HelpDialog::programActivateEvent(const ActivateEvent& event) {
  if (event.active) makeShadows();
  Dialog::programActivateEvent(event);
}

void HelpDialog::moveEvent(const MoveEvent& event) {
  Dialog::moveEvent(event);
  makeShadows();
}

void showHelpDialog(Window& parent, std::string_view resource, std::string_view note) {
  // Must outlive execute below, since the dialog runs on the template this object owns. It is null
  // for an empty note, and then the shared template is looked up.
  const std::unique_ptr<HelpResource> withNote = note.empty() ? nullptr : helpWithNote(resource, note);
  const DialogTemplate* help = withNote != nullptr ? &withNote->dialog() : helpDialogTemplate(resource);
  if (help == nullptr) return;
  HelpDialog dialog(parent, *help);
  (void)dialog.execute();
}

}  // namespace catalog
