// The distribution is checked whole before the first file is replaced: a missing file, a
// damaged compressed header, a flipped bit, or a damaged checksum list ends the
// installation with a box that names the file, and the old installation stays as it was.
#include "install/SourceCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RecordingView.h"
#include "TestMachine.h"
#include "install/Installation.h"
#include "install/Sha256.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

// The build passes this folder in as a macro; it holds readme.tx_ and the readme.txt that it
// unpacks to.
const std::string kData = INSTALL_TEST_DATA;

std::string sha256Of(std::string_view text) {
  return sha256Hex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// SHA-256 works on blocks of 64 bytes and appends at least 9 bytes of padding and length. So 55
// bytes just fill one block, the 56-byte text spills into a second, 64 leave a block of padding
// alone, and 119 just fill two.
TEST(Sha256, KnownDigestsAcrossTheBlockBoundaries) {
  struct Case {
    std::string in;
    const char* want;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
      {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.size());
    EXPECT_EQ(sha256Of(c.in), c.want);
  }
}

TEST(ChecksumList, ReadsSha256sumLinesAndRefusesAnythingElse) {
  const std::string a(64, 'a');
  // The two lines end differently, one with a carriage return and one without; neither may leave a
  // trace in the file name.
  const auto sums = parseChecksumList(a + "  readme.tx_\r\n" + std::string(64, 'b') + "  help.hlp\n");
  ASSERT_TRUE(sums);
  EXPECT_EQ(sums->at("readme.tx_"), a);
  EXPECT_EQ(sums->at("help.hlp"), std::string(64, 'b'));
  // In order: one space instead of two, 63 digits, letters that are not hexadecimal, a name that
  // leads out of the folder, and no name.
  for (const std::string& bad : {a + " readme.tx_", a.substr(1) + "  readme.tx_", std::string(64, 'G') + "  x",
                                a + "  ../escape", a + "  "}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseChecksumList(bad + "\r\n"));
  }
}

// The files of a distribution; nothing for one that is not there.
struct Distribution {
  std::optional<std::string> readme;  // compressed
  std::optional<std::string> help;
  std::optional<std::string> sums;
};

class DamagedDistributionTest : public ::testing::Test {
 protected:
  DamagedDistributionTest() {
    list.defaultDirectory = "C:\\TOMEVOX\\";
    list.entries.push_back(
        testing::makeEntry("Tomevox", "Tomevox Catalogue", "", "help.hlp", {"help.hlp", "readme.tx_"}));
    // The installation that is there already.
    fs::create_directories(t.host("C:\\TOMEVOX\\"));
    // The compressed readme.tx_ installs under this name, so both files of the distribution have
    // an old version to lose.
    writeFile(t.host("C:\\TOMEVOX\\readme.txt"), "old program");
    writeFile(t.host("C:\\TOMEVOX\\help.hlp"), "old help");
  }

  // Lays out one distribution over the previous one. A file that is not given is removed, so none
  // is left over from an earlier case.
  void lay(const Distribution& d) {
    const auto put = [&](const char* name, const std::optional<std::string>& bytes) {
      const std::string path = t.machine.sourceDirectory + "/" + name;
      if (bytes) {
        writeFile(path, *bytes);
      } else {
        fs::remove(path);
      }
    };
    put("readme.tx_", d.readme);
    put("help.hlp", d.help);
    put("FILES.SHA", d.sums);
  }
  // Plays the whole dialog: find the files, set up, press Continue, then copy step by step. The
  // assertion leaves only this helper, so callers must still check the outcome themselves.
  void install() {
    ASSERT_EQ(locateProgramFiles(list, t.machine.sourceDirectory, t.files), FileListError::None);
    Installation installation(list, InstallMode::firstTime, t.machine, link);
    installation.setUp(view);
    installation.continuePressed(view);
    // The loop makes no step when pressing Continue has already ended the dialog, and the limit of
    // 20 keeps a dialog that never ends from hanging the test.
    for (int tick = 0; tick < 20 && view.ended.empty(); ++tick) installation.copyStep(view);
  }

  testing::TestMachine t;
  FileList list;
  testing::RecordingView view;
  testing::RecordingLink link;
  const std::string compressed = readFile(kData + "/readme.tx_");
  const std::string help = "<html>help</html>";
  // Uses help, so it must be declared after it. The sum listed for readme.tx_ is that of the
  // unpacked readme.txt, so a check has to unpack the file before comparing.
  const std::string sums =
      sha256Of(readFile(kData + "/readme.txt")) + "  readme.tx_\r\n" + sha256Of(help) + "  help.hlp\r\n";
};

TEST_F(DamagedDistributionTest, TheOldInstallationStaysAsItWasAndTheBoxNamesTheFile) {
  std::string flipped = compressed;
  // Flips a single bit in the middle: the length stays the same and the header stays whole.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
  // With a whole header the box names the unpacked target, readme.txt. When the header is cut to
  // 10 bytes, the expected text keeps the compressed name readme.tx_.
  const std::string damagedReadme =
      "Could not install the file C:\\TOMEVOX\\readme.txt!\rThe file readme.tx_ of the installation disk is damaged.";
  struct Case {
    const char* name;
    Distribution distribution;
    std::string text;
  };
  // Each case reaches the check by a different way. Without a checksum list, the missing 8 bytes
  // must be noticed by unpacking alone. The changed help file is as long as the right one, so only
  // its checksum gives it away. The missing file's box names no directory.
  const Case cases[] = {
      {"one flipped bit in the compressed data", {flipped, help, sums}, damagedReadme},
      {"a compressed header cut short",
       {compressed.substr(0, 10), help, sums},
       "Could not install the file C:\\TOMEVOX\\readme.tx_!\rThe file readme.tx_ of the installation disk is damaged."},
      {"compressed data cut short, no checksum list",
       {compressed.substr(0, compressed.size() - 8), help, std::nullopt},
       damagedReadme},
      {"a file changed beside its checksum",
       {compressed, "<html>hel!</html>", sums},
       "Could not install the file C:\\TOMEVOX\\help.hlp!\rThe file help.hlp of the installation disk is damaged."},
      {"a missing file",
       {compressed, std::nullopt, sums},
       "Could not install the file help.hlp!\rThe file help.hlp is missing from the installation disk."},
      {"a damaged checksum list",
       {compressed, help, "not a checksum\r\n"},
       "Could not install the file FILES.SHA!\rThe file FILES.SHA of the installation disk is damaged."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lay(c.distribution);
    // The view gathers alerts and endings across runs; an ending kept from the last case would
    // stop the copy loop before its first step.
    view = {};
    install();
    // After the question about the existing directory, the one box.
    ASSERT_EQ(view.alerts.size(), 2u);
    EXPECT_EQ(view.alerts[1].text, c.text);
    EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
    EXPECT_EQ(readFile(t.host("C:\\TOMEVOX\\readme.txt")), "old program");
    EXPECT_EQ(readFile(t.host("C:\\TOMEVOX\\help.hlp")), "old help");
    // Exactly the two old files remain, so no partial or temporary file was left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.host("C:\\TOMEVOX\\")), fs::directory_iterator()), 2);
  }
}

TEST_F(DamagedDistributionTest, ASoundDistributionWithItsChecksumsInstalls) {
  lay({compressed, help, sums});
  install();
  EXPECT_EQ(view.alerts.size(), 1u);  // the question about the existing directory
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Ok});
  // The installed file must equal the unpacked text, which also shows that the old program was
  // replaced.
  EXPECT_EQ(readFile(t.host("C:\\TOMEVOX\\readme.txt")), readFile(kData + "/readme.txt"));
}

}  // namespace
}  // namespace installer
