// A report on paper: the rows or the table of a report body drawn line by line in the report
// font, each line styled by its leading code (underlined, italic, bold and their pairs), a
// table's cells clipped to their columns with the heading row on top of every page.
#pragma once

#include <memory>
#include <optional>

#include "catalog/report/ReportBody.h"
#include "catalog/report/ReportPages.h"
#include "catalog/report/ReportText.h"
#include "platform/ui/Printout.h"

namespace catalog {

// The title of every report printed from the two windows.
inline constexpr const char* kPrintingDataTitle = "Printing Data";

// The message shown when not even one line (a table: its heading and one row) fits a page.
inline constexpr const char* kFontTooLargeText = "The report font is too large for a page. Please choose a smaller font.";

class ReportPrintout : public platform::ui::Printout {
 public:
  ReportPrintout(std::string title, const platform::ui::LogFont& font);

  bool setPrintParams(platform::ui::DeviceContext& dc) override;
  std::string failureText() const override { return kFontTooLargeText; }
  // The same report as a text file, telling `progress` how far it got.
  [[nodiscard]] virtual ReportTextResult writeText(platform::ByteSink& sink, platform::Progress& progress) const = 0;

 protected:
  // The height of one line in the report font, as measured on the device.
  int lineHeight() const { return lineHeight_; }
  virtual bool paginate(int linesPerPage) = 0;
  // Selects the report font styled as the first character of `text` asks (underlined,
  // italic, bold or a pair) and returns the text without that code; endLineStyle puts the
  // report font back.
  std::string_view beginLineStyle(platform::ui::DeviceContext& dc, std::string_view text);
  void endLineStyle(platform::ui::DeviceContext& dc);
  const platform::ui::LogFont& font() const { return font_; }

 private:
  platform::ui::LogFont font_;
  int lineHeight_ = 0;
  bool styled_ = false;  // a line style font is selected
};

class RowsPrintout final : public ReportPrintout {
 public:
  RowsPrintout(std::string title, const platform::ui::LogFont& font, std::unique_ptr<RowsBody> body);
  bool hasNextPage(int page) override;
  int pageCount() override { return pages_ ? pages_->pageCount() : 0; }
  void printPage(int page, platform::ui::DeviceContext& dc) override;
  ReportTextResult writeText(platform::ByteSink& sink, platform::Progress& progress) const override {
    return writeRowsText(*body_, sink, progress);
  }

 private:
  bool paginate(int linesPerPage) override;
  std::unique_ptr<RowsBody> body_;
  std::optional<RowsPages> pages_;
  std::vector<std::string> lines_;
};

class TablePrintout final : public ReportPrintout {
 public:
  TablePrintout(std::string title, const platform::ui::LogFont& font, std::unique_ptr<TableBody> body);
  bool hasNextPage(int page) override;
  int pageCount() override { return pages_ ? pages_->pageCount() : 0; }
  void printPage(int page, platform::ui::DeviceContext& dc) override;
  ReportTextResult writeText(platform::ByteSink& sink, platform::Progress& progress) const override {
    return writeTableText(*body_, sink, progress);
  }

 private:
  bool paginate(int linesPerPage) override;
  void drawRow(platform::ui::DeviceContext& dc, int y, const std::vector<std::string>& cells);
  std::unique_ptr<TableBody> body_;
  std::optional<TablePages> pages_;
  std::vector<std::string> cells_;
};

// The advance of every character in the font selected on `dc`.
CharWidths measureCharWidths(platform::ui::DeviceContext& dc);

}  // namespace catalog
