#include "catalog/report/WrapText.h"

#include <algorithm>

namespace catalog {
namespace {

// Widths of the prefixes of a text, so any part is measured in constant time.
class PrefixWidths {
 public:
  PrefixWidths(std::string_view text, const CharWidths& widths) : sums_(text.size() + 1, 0) {
    for (std::size_t i = 0; i < text.size(); ++i) sums_[i + 1] = sums_[i] + widths.of(static_cast<unsigned char>(text[i]));
  }
  std::int64_t of(std::size_t begin, std::size_t end) const { return sums_[end] - sums_[begin]; }

 private:
  std::vector<std::int64_t> sums_;
};

class Wrapper {
 public:
  Wrapper(std::string_view text, const PrefixWidths& widths, std::int64_t avail)
      : text_(text), widths_(widths), avail_(avail) {}

  WrapSpan lineFrom(std::size_t start) const {
    const std::size_t crlf = text_.find("\r\n", start);
    if (widths_.of(start, text_.size()) <= avail_) {
      return crlf == std::string_view::npos ? WrapSpan{start, text_.size(), 0} : WrapSpan{start, crlf, 2};
    }
    if (crlf != std::string_view::npos && widths_.of(start, crlf) < avail_) return {start, crlf, 2};
    return {start, breakAt(start), 0};
  }

 private:
  // The end of the word after `from`: the next space or CR at or after it, or the text's end.
  std::size_t wordEnd(std::size_t from) const {
    const std::size_t at = text_.find_first_of(" \r", std::min(from, text_.size()));
    return at == std::string_view::npos ? text_.size() : at;
  }
  bool isSpace(std::size_t at) const { return at < text_.size() && text_[at] == ' '; }

  // The end of the longest line from `start` narrower than the page, at least one character.
  std::size_t widestFit(std::size_t start) const {
    std::size_t end = start + 1;
    while (end < text_.size() && widths_.of(start, end + 1) < avail_) ++end;
    return end;
  }

  // Where a line from `start` that is wider than the page ends: after the last space that fits.
  std::size_t breakAt(std::size_t start) const {
    std::size_t end = wordEnd(start + 1);
    if (!isSpace(end)) return widestFit(start);
    std::size_t cut = start + 1;  // after the first character when not even the first word fits
    for (;;) {
      const std::int64_t width = widths_.of(start, end);
      if (width > avail_) {
        if (widths_.of(start, cut) < avail_ / 2) return widestFit(start);
        return cut;
      }
      if (width == avail_ || end == text_.size()) return end;
      if (isSpace(end)) cut = end + 1;
      end = wordEnd(end + 1);
    }
  }

  std::string_view text_;
  const PrefixWidths& widths_;
  std::int64_t avail_;
};

std::string tabsAsSpaces(std::string_view value) {
  std::string text(value);
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

}  // namespace

std::vector<WrapSpan> wrapSpans(std::string_view value, int indent, const CharWidths& widths,
                                std::int64_t pageWidth) {
  const std::string text = tabsAsSpaces(value);
  const PrefixWidths prefixes(text, widths);
  const Wrapper wrapper(text, prefixes, pageWidth - indent * static_cast<std::int64_t>(widths.of(' ')));
  std::vector<WrapSpan> spans;
  for (std::size_t start = 0; start < text.size();) {
    spans.push_back(wrapper.lineFrom(start));
    start = spans.back().end + spans.back().skipped;
  }
  return spans;
}

void wrapText(std::string_view value, int indent, const CharWidths& widths, std::int64_t pageWidth,
              std::vector<std::string>& lines) {
  const auto addLine = [&](std::string_view part) {
    std::string& line = lines.emplace_back(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    line.append(part);
    std::replace(line.begin(), line.end(), '\t', ' ');
  };
  // Most values are one short line: no need to measure them piece by piece.
  const std::int64_t avail = pageWidth - indent * static_cast<std::int64_t>(widths.of(' '));
  if (value.find_first_of("\r\t") == std::string_view::npos && widths.width(value) <= avail) {
    if (!value.empty()) addLine(value);
    return;
  }
  for (const WrapSpan& span : wrapSpans(value, indent, widths, pageWidth)) addLine(value.substr(span.begin, span.end - span.begin));
}

}  // namespace catalog
