/*
 * Turns Windows font requests into QFont objects. A face name is upper-cased and stripped of its
 * style words, and what is left is looked up in a fixed table; a name the table lacks goes to Qt
 * as it was spelt. Sizes are set in pixels, and the order matters: style before the size is
 * measured, size before the width is fitted.
 */
#include "platform/ui/detail/Fonts.h"

#include <QFontMetrics>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/base/AsciiCase.h"
#include "platform/ui/DialogTemplate.h"

namespace platform::ui::detail {
namespace {

// The keys must be upper case, as they are compared whole with an upper-cased name. "Arial Narrow"
// therefore does not match "ARIAL" and keeps its own name.
constexpr std::array<std::pair<std::string_view, const char*>, 11> kFaces{{
    {"TIMES NEW ROMAN", "Liberation Serif"},
    {"MS SERIF", "Liberation Serif"},
    {"TMS RMN", "Liberation Serif"},
    {"TIMES", "Liberation Serif"},
    {"MS SANS SERIF", "Liberation Sans"},
    {"ARIAL", "Liberation Sans"},
    {"HELV", "Liberation Sans"},
    {"HELVETICA", "Liberation Sans"},
    {"SYSTEM", "Liberation Sans"},
    {"COURIER NEW", "Liberation Mono"},
    {"COURIER", "Liberation Mono"},
}};

// One byte stays one byte, so a length found in the result also fits the original text.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(platform::upperAscii(static_cast<unsigned char>(c)));
  return result;
}

// Splits "Times New Roman Bold" into the face and its style words.
struct Face {
  std::string name;
  bool bold = false;
  bool italic = false;
};

Face parseFace(std::string_view faceName) {
  Face face{upper(faceName)};
  // Passes repeat until one strips nothing, so the style words may come in either order. "Arial
  // Bold Italic" loses " ITALIC" in the first pass and " BOLD" in the second.
  for (bool found = true; found;) {
    found = false;
    for (const std::string_view suffix : {" BOLD", " ITALIC"}) {
      // The strict comparison keeps a name that is nothing but a suffix from becoming empty.
      if (face.name.size() > suffix.size() && face.name.ends_with(suffix)) {
        face.name.resize(face.name.size() - suffix.size());
        (suffix == " BOLD" ? face.bold : face.italic) = true;
        found = true;
      }
    }
  }
  return face;
}

QString mappedFamily(const std::string& upperName, std::string_view original) {
  for (const auto& [windows, liberation] : kFaces) {
    if (upperName == windows) return QString::fromLatin1(liberation);
  }
  return upperName.empty() ? QStringLiteral("Liberation Sans") : QString::fromLatin1(original.data(), static_cast<qsizetype>(original.size()));
}

// A base unit height of 13 gives 1.0, one of 26 gives 2.0.
double screenScale() { return dialogBaseUnits().height / 13.0; }

}  // namespace

QString familyOf(std::string_view faceName) {
  const Face face = parseFace(faceName);
  // Suffixes come off the end only, so the first bytes of the original are the bare face in its
  // own spelling: "Arial Bold" is cut to 5 bytes, "Arial".
  return mappedFamily(face.name, faceName.substr(0, face.name.size()));
}

QFont fontOf(const LogFont& logFont) {
  // The length is bounded by the array, so a name that fills it without a terminator is not read
  // past its end.
  const std::string_view faceName(logFont.faceName, strnlen(logFont.faceName, sizeof logFont.faceName));
  const Face face = parseFace(faceName);
  QFont font(mappedFamily(face.name, faceName.substr(0, face.name.size())));
  font.setStyleStrategy(QFont::PreferMatch);
  font.setBold(face.bold || logFont.weight >= 600);
  font.setItalic(face.italic || logFont.italic != 0);
  font.setUnderline(logFont.underline != 0);
  font.setStrikeOut(logFont.strikeOut != 0);
  // Negative: the character (em) height; positive: the cell height, which includes the
  // internal leading; zero: a default cell of 16 pixels.
  const int requested = logFont.height == 0 ? 16 : std::abs(logFont.height);
  int pixels = requested;
  // The probe shares the family and style set above. If its cell is 115 pixels at size 100, a
  // requested cell of 16 gives 16 * 100 / 115, rounded to 14.
  if (logFont.height >= 0) {
    QFont probe(font);
    probe.setPixelSize(100);
    const int cell = QFontMetrics(probe).height();
    pixels = cell > 0 ? static_cast<int>(std::lround(requested * 100.0 / cell)) : requested;
  }
  font.setPixelSize(std::max(1, pixels));
  // The stretch is a percentage of the natural average width at the size just set: width 6 against
  // a natural 8 gives 75. The clamp keeps it in the range QFont accepts.
  if (logFont.width > 0) {
    const int natural = QFontMetrics(font).averageCharWidth();
    if (natural > 0) font.setStretch(std::clamp(logFont.width * 100 / natural, 1, 4000));
  }
  return font;
}

QFont dialogFont(std::string_view faceName, int pointSize) {
  const Face face = parseFace(faceName);
  QFont font(mappedFamily(face.name, faceName.substr(0, face.name.size())));
  font.setBold(face.bold);
  font.setItalic(face.italic);
  // Rounded once, after scaling: 8 points give 10.67, so 11 pixels at scale 1, and 21 at scale 2.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0 * screenScale()))));
  return font;
}

LogFont systemLogFont() { return makeLogFont("System", 16, 700); }

}  // namespace platform::ui::detail
