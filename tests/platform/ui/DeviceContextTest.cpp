// Device contexts: the recording one for exact geometry in tests, and the painter one
// keeping GDI's pixel rules (right and bottom edges excluded, line end points not drawn,
// pie slices counter-clockwise between two radials).
#include <gtest/gtest.h>

#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/Resources.h"

#include <filesystem>

namespace platform::ui {
namespace {

using platform::testing::RecordingDeviceContext;

// Draws through two device contexts and checks what comes out. The recording context is compared
// by its log of call strings, while the image context paints a small picture whose pixels are read
// back on both sides of an edge. The image tests share a fixture that starts the test application
// first. The bitmap test goes a full round: a picture is painted, saved as PNG and drawn again by
// name through the resource directory, a process-wide setting that has to be put back afterwards.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

TEST(RecordingDeviceContextTest, RecordsEveryCallAndKeepsTheSelection) {
  RecordingDeviceContext dc;
  // Selecting returns the pen that was replaced, so this also shows the pen of a fresh context:
  // solid, width 1, black.
  const Pen old = dc.selectPen({PenStyle::Solid, 1, kWhite});
  EXPECT_EQ(old, (Pen{PenStyle::Solid, 1, kBlack}));
  dc.selectBrush(Brush::null());
  dc.setBackgroundMode(BackgroundMode::Transparent);
  // line() has no log entry of its own but appears as moveTo and lineTo. It leaves the position at
  // (1,1), from where the next lineTo draws on to (18,1).
  dc.line({1, 13}, {1, 1});
  dc.lineTo({18, 1});
  const Point corners[] = {{0, 0}, {4, 0}, {4, 4}};
  dc.polygon(corners);
  dc.textOutClipped({2, 3}, {1, 1, 13, 14}, "A");
  dc.pie({0, 0, 100, 100}, {100, 50}, {50, 0});
  // Four characters give a width of 24, so 6 each. Measuring adds nothing to the log compared
  // below.
  EXPECT_EQ(dc.textExtent("Dune"), (Size{24, 13}));
  EXPECT_EQ(dc.calls(), (std::vector<std::string>{
                            "selectPen(solid/1/#ffffff)",
                            "selectBrush(null)",
                            "setBackgroundMode(transparent)",
                            "moveTo(1,13)",
                            "lineTo(1,1)",
                            "lineTo(18,1)",
                            "polygon(0,0 4,0 4,4)",
                            "textOutClipped(2,3,1,1,13,14,\"A\")",
                            "pie(0,0,100,100,100,50,50,0)",
                        }));
  // The polygon and the pie came after the last lineTo and did not move the position.
  EXPECT_EQ(dc.position(), (Point{18, 1}));
  EXPECT_EQ(dc.brush(), Brush::null());
}

class ImageDeviceContextTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::testApplication(); }
};

TEST_F(ImageDeviceContextTest, RectanglesAndFillsLeaveOutTheRightAndBottomEdges) {
  ImageDeviceContext dc({20, 20});
  dc.selectBrush(Brush::solid(kRed));
  // Covers pixels 2 to 5 both ways: the default black pen takes the outermost ones, the brush
  // fills 3 and 4, and 6 stays white.
  dc.rectangle({2, 2, 6, 6});
  EXPECT_EQ(dc.pixel({2, 2}), kBlack);
  EXPECT_EQ(dc.pixel({5, 5}), kBlack);
  EXPECT_EQ(dc.pixel({3, 3}), kRed);
  EXPECT_EQ(dc.pixel({6, 6}), kWhite);
  // The brush passed here is used instead of the selected red one. No outline is expected, and 12
  // is the first column left out.
  dc.fillRect({10, 10, 12, 12}, Brush::solid(kBlack));
  EXPECT_EQ(dc.pixel({11, 11}), kBlack);
  EXPECT_EQ(dc.pixel({12, 11}), kWhite);
}

TEST_F(ImageDeviceContextTest, LinesStopBeforeTheirEndPoint) {
  ImageDeviceContext dc({20, 20});
  dc.line({0, 10}, {5, 10});
  EXPECT_EQ(dc.pixel({4, 10}), kBlack);
  EXPECT_EQ(dc.pixel({5, 10}), kWhite);
  // A null pen draws nothing, whatever width and colour it carries.
  dc.selectPen({PenStyle::Null, 1, kBlack});
  dc.line({0, 12}, {5, 12});
  EXPECT_EQ(dc.pixel({2, 12}), kWhite);
}

TEST_F(ImageDeviceContextTest, PieRunsCounterClockwiseFromStartToEnd) {
  // An odd side of 41 puts the centre on pixel (20,20), so the four probes lie 10 pixels away from
  // it both ways, one in each quarter.
  ImageDeviceContext dc({41, 41});
  dc.selectPen({PenStyle::Null, 1, kBlack});
  dc.selectBrush(Brush::solid(kRed));
  // From the radial to the east to the one to the north: the upper right quarter.
  dc.pie({0, 0, 41, 41}, {40, 20}, {20, 0});
  // y grows downwards, so (30,10) is the upper right. A clockwise sweep from east to north would
  // instead colour the three quarters expected to stay white.
  EXPECT_EQ(dc.pixel({30, 10}), kRed);
  EXPECT_EQ(dc.pixel({10, 10}), kWhite);
  EXPECT_EQ(dc.pixel({10, 30}), kWhite);
  EXPECT_EQ(dc.pixel({30, 30}), kWhite);
}

TEST_F(ImageDeviceContextTest, OpaqueTextFillsItsCellAndFontsHaveTheirCellHeight) {
  ImageDeviceContext dc({200, 40});
  dc.selectFont(makeLogFont("Times New Roman Bold", 14));
  const TextMetrics metrics = dc.textMetrics();
  EXPECT_NEAR(metrics.height, 14, 1);
  const Size extent = dc.textExtent("W");
  EXPECT_GT(extent.width, 0);
  // The test sets no background mode, so it also relies on a fresh context being opaque.
  dc.setBackgroundColor(kRed);
  dc.textOut({10, 10}, "W");
  EXPECT_EQ(dc.pixel({10, 10}), kRed);  // the cell's corner is background
  EXPECT_EQ(dc.pixel({10 + extent.width + 1, 10}), kWhite);
}

TEST_F(ImageDeviceContextTest, BitmapsComeFromTheResourceDirectoryByNameOrNumber) {
  const auto directory = std::filesystem::temp_directory_path() / "tomevox-resources-test";
  std::filesystem::create_directories(directory);
  {
    // The ASSERT leaves the test if the PNG cannot be written, at a point where the resource
    // directory has not been changed yet.
    ImageDeviceContext picture({4, 2});
    picture.fillRect({0, 0, 4, 2}, Brush::solid(kRed));
    ASSERT_TRUE(picture.savePng((directory / "BITMAP_1.png").string()));
  }
  // Kept for the end of the test. The checks in between are EXPECTs, so a failed one still reaches
  // the line that restores it.
  const std::string previous = resourceDirectory();
  setResourceDirectory(directory.string());
  EXPECT_TRUE(hasBitmap("BITMAP_1"));
  // The file was saved in capitals, so the lookup by name has to ignore case.
  EXPECT_TRUE(hasBitmap("bitmap_1"));
  EXPECT_FALSE(hasBitmap("1803"));

  ImageDeviceContext dc({10, 10});
  EXPECT_TRUE(dc.drawBitmap("BITMAP_1", {2, 2}));
  // Drawn at (2,2), the 4 x 2 picture covers x 2 to 5 and y 2 to 3, which makes (5,3) its last
  // pixel and (6,3) the first beyond it.
  EXPECT_EQ(dc.pixel({5, 3}), kRed);
  EXPECT_EQ(dc.pixel({6, 3}), kWhite);
  // The whole source is stretched to 10 x 4 pixels, from (0,6) up to but not including (10,10), so
  // (9,9) is the last one covered.
  EXPECT_TRUE(dc.stretchBitmap("BITMAP_1", {0, 0, 4, 2}, {0, 6, 10, 10}));
  EXPECT_EQ(dc.pixel({9, 9}), kRed);
  EXPECT_FALSE(dc.drawBitmap("1803", {0, 0}));

  setResourceDirectory(previous);
  std::filesystem::remove_all(directory);
}

TEST(LogFontTest, KeepsTheFiftyByteFormAndItsFaceName) {
  const LogFont font = makeLogFont("Times New Roman Bold", 14);
  EXPECT_EQ(sizeof font, 50u);
  EXPECT_STREQ(font.faceName, "Times New Roman Bold");
  EXPECT_EQ(font.height, 14);
  // "Bold" is part of the face name here and does not raise the weight.
  EXPECT_EQ(font.weight, 400);
  // A name of 40 characters is cut to 31, which leaves room for the closing zero.
  const LogFont longName = makeLogFont(std::string(40, 'x'), 10);
  EXPECT_EQ(std::string(longName.faceName), std::string(31, 'x'));
}

TEST_F(ImageDeviceContextTest, CapabilitiesAreThePaintersUnlessItsOwnerScalesIt) {
  ImageDeviceContext dc({40, 30});
  EXPECT_EQ(dc.deviceCaps().area, (Size{40, 30}));
  const DeviceCaps report{300, 300, {2400, 3300}};
  dc.setDeviceCaps(report);
  EXPECT_EQ(dc.deviceCaps(), report);
}

}  // namespace
}  // namespace platform::ui
