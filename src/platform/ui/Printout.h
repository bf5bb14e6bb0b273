// What a printer prints: a document that answers, page by page, what to draw. The printer
// service (Printer) and the preview drive the same object through the same calls: first
// setPrintParams with the device (its capabilities give the resolution and the printable
// page), then printPage for page 1 and for
// every further page while hasNextPage says so (the preview may ask for pages in any order
// and more than once, so a printout must give the same page each time).
#pragma once

#include <string>

#include "platform/ui/DeviceContext.h"

namespace platform::ui {

class Printout {
 public:
  explicit Printout(std::string title) : title_(std::move(title)) {}
  virtual ~Printout() = default;
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  // The print job's name.
  const std::string& title() const { return title_; }

  // Before any page: the device pages are laid out for (dc.deviceCaps().area is the
  // printable page). False when no page can be laid out on it; failureText() then says why.
  [[nodiscard]] virtual bool setPrintParams(DeviceContext& dc) = 0;
  // Whether a page follows page `page` (1-based).
  virtual bool hasNextPage(int page) = 0;
  // How many pages there are, from the same page map (0 when the printout cannot tell).
  virtual int pageCount() { return 0; }
  // Draws page `page` on `dc`.
  virtual void printPage(int page, DeviceContext& dc) = 0;
  // Why setPrintParams failed, for the user.
  virtual std::string failureText() const { return {}; }

 private:
  std::string title_;
};

}  // namespace platform::ui
