// Where the window keeps its saves: beside a portable copy, in the user's data folder for an
// installed one, and a save written there loads again.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "app/game_window.h"
#include "app/qt_platform.h"
#include "app/save_folder.h"
#include "files/files.h"
#include "shell/entry.h"

namespace np {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object (unset when `value` is empty).
class ScopedEnv {
 public:
  // The old value is captured before anything changes so the destructor can put it back; a
  // disengaged optional unsets the variable instead of setting it.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
  }
  // A variable that was absent at construction is unset again rather than left holding the test's
  // value, so later tests see the environment as it was found.
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  // Only the caller's pointer is kept, not a copy; every caller here passes a string literal,
  // which outlives the object.
  const char* name_;
  // Disengaged when the variable was not set at construction, which is what tells the destructor
  // to unset it.
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* name;
  // Whether the install marker file is written into the program folder before the choice is made.
  bool marker;
  // Whether the choice is made through ReadOnlyFolders, so that no folder is reported writable.
  bool readOnly;
  std::optional<std::string> xdg;  // "@" is the test's own data folder
  const char* expected;            // "program", "xdg" or "home"
};

class SaveFolderTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  // Each test instance owns a fresh QTemporaryDir, so the program, data and home folders of one
  // case never leak into another.
  fs::path Path(const char* name) { return fs::path(dir_.path().toStdString()) / name; }
  QTemporaryDir dir_;
};

// The system's files, with every folder read-only: the same for root, who may write anywhere.
class ReadOnlyFolders : public FileOps {
 public:
  // Every path reports unwritable whatever its real permissions are, so the ReadOnly case behaves
  // the same under any user.
  bool Writable(const fs::path&) override { return false; }
};

TEST_P(SaveFolderTest, ChoosesByMarkerAndWritability) {
  const FolderCase c = GetParam();
  const fs::path program = Path("program");
  fs::create_directories(program);
  // In the table, a portable result needs both no marker and a writable folder: Portable picks the
  // program folder, but Installed (marker) and ReadOnly (no marker) both pick the data folder.
  if (c.marker) std::ofstream(program / kInstallMarker) << "installed\n";
  std::optional<std::string> xdg = c.xdg;
  // "@" is resolved here because the temporary folder's path is not known when the parameter table
  // is built.
  if (xdg == "@") xdg = Path("data").string();
  ScopedEnv data("XDG_DATA_HOME", xdg);
  // HOME is pointed into the temporary folder too, so the fallback case lands there and never in
  // the real home.
  ScopedEnv home("HOME", Path("home").string());
  ReadOnlyFolders readOnly;
  // Only the two-argument call substitutes ReadOnlyFolders for the writability checks.
  const fs::path chosen = c.readOnly ? ChooseSaveFolder(program, readOnly) : ChooseSaveFolder(program);
  const std::string expected = c.expected;
  // InstalledRelativeXdg sets XDG_DATA_HOME to the relative "data" and still expects
  // home/.local/share/n_petl, so a relative value is passed over in favour of HOME.
  const fs::path want = expected == "program" ? program
                        : expected == "xdg"   ? Path("data") / "n_petl"
                                              : Path("home") / ".local" / "share" / "n_petl";
  EXPECT_EQ(chosen, want);
  // The program folder was created by the test itself, so only a chosen folder elsewhere can show
  // that choosing created nothing.
  if (want != program) {
    EXPECT_FALSE(fs::exists(chosen)) << "the choice alone creates nothing";
  }
}

// The last argument names each case by its name field, so a failure reports, for example,
// Cases/SaveFolderTest.ChoosesByMarkerAndWritability/InstalledNoXdg.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFolderTest,
    ::testing::Values(FolderCase{"Portable", false, false, "@", "program"},
                      FolderCase{"Installed", true, false, "@", "xdg"},
                      FolderCase{"InstalledNoXdg", true, false, std::nullopt, "home"},
                      FolderCase{"InstalledRelativeXdg", true, false, "data", "home"},
                      FolderCase{"ReadOnly", false, true, "@", "xdg"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's platform over an installed program folder with the game's data files.
class InstalledPlatform : public QtPlatform {
 public:
  explicit InstalledPlatform(fs::path base) : base_(std::move(base)) {}
  fs::path BaseFolder() const override { return base_; }
  // Records each box's text and answers at once, Ok for an Ok-only box and Yes otherwise, so no
  // dialog ever blocks the test.
  BoxAnswer MessageBox(const std::string& text, const std::string&, BoxButtons buttons,
                       BoxIcon) override {
    boxes.push_back(text);
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Yes;
  }
  // Texts in the order they were shown; the test reads the last one to see what the load reported.
  std::vector<std::string> boxes;

 private:
  fs::path base_;
};

TEST(InstalledSaveTest, SavesIntoTheUserDataFolderCreatedOnDemandAndLoadsFromIt) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  const fs::path program = root / "libexec" / "n_petl";
  // The dat folder is made first because QFile::copy does not create missing folders.
  fs::create_directories(program / "dat");
  const QDir data(QStringLiteral(N_PETL_QT_DAT));
  for (const QString& name : data.entryList({"*.dat"}, QDir::Files))
    QFile::copy(data.filePath(name), QString::fromStdString((program / "dat" / "").string()) + name);
  std::ofstream(program / kInstallMarker) << "installed\n";
  // An absolute XDG_DATA_HOME, together with the marker, sends saves to root/data/n_petl.
  ScopedEnv xdg("XDG_DATA_HOME", (root / "data").string());
  const fs::path saves = root / "data" / "n_petl";

  InstalledPlatform platform(program);
  GameWindow window(platform);
  ASSERT_TRUE(window.Start());
  // Starting alone must not create the save folder; it appears only when something is first
  // written there.
  EXPECT_FALSE(fs::exists(saves));
  window.Run([](Game& g) {
    g.s.Level = 7;
    g.s.StageNo = 2;
    SaveGame(g);
    WritePostingFile(g);
  });
  // Both the save and the posting file land in the user data folder, and neither lands in the
  // program folder.
  EXPECT_TRUE(fs::exists(saves / "save.dat"));
  EXPECT_TRUE(fs::exists(saves / "投稿データ.txt"));
  EXPECT_FALSE(fs::exists(program / "save.dat"));
  EXPECT_FALSE(fs::exists(program / "投稿データ.txt"));

  window.Run([](Game& g) {
    // Level is set to 1 before loading, so reading 7 afterwards shows that the value came from the
    // file.
    g.s.Level = 1;
    MenuCommand(g, "ロード");
  });
  // The last box is the one the load shows, and it must report success.
  EXPECT_EQ(platform.boxes.back(), "ロードしました。");
  EXPECT_EQ(window.game().s.Level, 7);
  EXPECT_EQ(window.game().s.StageNo, 2);
}

}  // namespace
}  // namespace np
