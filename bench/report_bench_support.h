// What the report benchmarks share: the offscreen application whose fonts measure and draw
// the pages, the report font measured the way a print job measures it, and an answerer for
// the PDF printer's file dialog and notice (there is no user).
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "catalog/report/ReportBody.h"
#include "catalog/report/ReportPrintout.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/Printer.h"

namespace reportbench {

inline platform::ui::Application& application() {
  static int argc = 1;
  static char name[] = "tomevox-bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static platform::ui::Application app("Tomevox", argc, argv);
  return app;
}

// The report font's characters and the page width of the default printer.
inline catalog::RowsMeasure measure(platform::ui::Printer& printer, const platform::ui::LogFont& font) {
  const auto dc = printer.measuringContext();
  dc->selectFont(font);
  return {catalog::measureCharWidths(*dc), dc->deviceCaps().area.width};
}

// Names `pdf` for every file dialog and confirms every box.
class PdfAnswers final : public platform::ui::ModalInterceptor {
 public:
  explicit PdfAnswers(std::string pdf) : pdf_(std::move(pdf)) { previous_ = platform::ui::setModalInterceptor(this); }
  ~PdfAnswers() override { platform::ui::setModalInterceptor(previous_); }
  void dialogStarted(platform::ui::Dialog& dialog) override { dialog.endDialog(platform::ui::IDCANCEL); }
  int messageBox(const platform::ui::MessageBoxRequest&) override { return platform::ui::IDOK; }
  std::optional<std::string> fileDialog(const platform::ui::FileDialogRequest&) override { return pdf_; }
  void showHelp(platform::ui::Window*, std::string_view) override {}
  std::optional<platform::ui::LogFont> chooseFont(platform::ui::Window*, const platform::ui::LogFont&) override {
    return std::nullopt;
  }
  bool abortPrinting(int, std::string_view) override { return false; }

 private:
  std::string pdf_;
  platform::ui::ModalInterceptor* previous_ = nullptr;
};

}  // namespace reportbench
