// A session of the window recorded with its seed, its entry points and its box answers, and
// replayed by n_petl-drive: the same log, boxes, state and files.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/qt_platform.h"
#include "app/session_recorder.h"
#include "files/files.h"
#include "shell/entry.h"
#include "state/state_fields.h"

namespace np {
namespace {

constexpr std::uint32_t kSeed = 20261212;

// A program folder with the game's data files and no pictures or music.
void MakeProgramFolder(const QString& path) {
  QDir root(path);
  root.mkpath("dat");
  const QDir data(QStringLiteral(N_PETL_QT_DAT));
  for (const QString& name : data.entryList({"*.dat"}, QDir::Files))
    QFile::copy(data.filePath(name), root.filePath("dat/" + name));
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The window's platform over a test folder, writing down what the drive's transcript shows.
class WatchedPlatform : public QtPlatform {
 public:
  explicit WatchedPlatform(std::filesystem::path base) : base_(std::move(base)) {}
  std::filesystem::path BaseFolder() const override { return base_; }
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override {
    lines.push_back(fmt::format("box {} {} {} {}", buttons == BoxButtons::YesNo ? "yesno" : "ok",
                                icon == BoxIcon::Critical ? "critical" : "none", Quote(caption),
                                Quote(text)));
    return QtPlatform::MessageBox(text, caption, buttons, icon);
  }
  void OnLog(const std::string& text) override { lines.push_back("log " + Quote(text)); }

  std::vector<std::string> lines;

 private:
  std::filesystem::path base_;
};

// Answers every box of the game as the player would: Yes to a question, OK otherwise.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    QObject::connect(&poll_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->button(QMessageBox::Ok))->click();
      }
    });
    poll_.start(5);
  }

 private:
  QTimer poll_;
};

class RecordTest : public ::testing::Test {
 protected:
  RecordTest() : platform(windowDir.path().toStdString()) {
    MakeProgramFolder(windowDir.path());
    MakeProgramFolder(driveDir.path());
  }

  // A save of a strong hero at the first stage, in both program folders.
  void PlaceSave() {
    WatchedPlatform writer(windowDir.path().toStdString());
    Game game(writer);
    game.s.Level = 40;
    game.s.MaxHP = 4000;
    game.s.MaxMP = 400;
    game.s.PanelStock = {0, 5, 5, 2, 1, 1, 1, 2, 5};
    SaveGame(game);
    ASSERT_TRUE(QFile::copy(windowDir.filePath("save.dat"), driveDir.filePath("save.dat")));
  }

  void Menu(const char* caption) {
    for (QAction* a : window->menuBar()->findChildren<QAction*>()) {
      if (a->text() == QString::fromUtf8(caption)) {
        a->trigger();
        return;
      }
    }
    FAIL() << "no menu command " << caption;
  }
  QPoint Centre(const Element& e) {
    return window->canvas()
        .ToWidget(AbsoluteLeft(e) + e.width / 2, AbsoluteTop(e) + e.height / 2)
        .toPoint();
  }
  void ClickOn(const Element& e) {
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, Centre(e));
  }
  // One tick of every timer the form has running, as their timers would deliver them.
  void TickAll() {
    for (int n = 1; n <= 4; ++n) window->Tick(n);
  }
  Game& g() { return window->game(); }

  // The drive's transcript of the recording with `print state` added at its end.
  std::vector<std::string> Replay(int& exitCode) {
    const QString script = recordDir.filePath("replay.drive");
    QFile::copy(recordDir.filePath("session.drive"), script);
    std::ofstream(script.toStdString(), std::ios::app) << "print state\n";
    QProcess drive;
    drive.start(QStringLiteral(N_PETL_DRIVE),
                {"--base", driveDir.path(), "--seed", QString::number(kSeed), script});
    EXPECT_TRUE(drive.waitForFinished(60000));
    exitCode = drive.exitCode();
    std::vector<std::string> lines;
    std::istringstream out(drive.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
  }

  QTemporaryDir windowDir, driveDir, recordDir;
  WatchedPlatform platform;
  std::unique_ptr<GameWindow> window;
};

TEST_F(RecordTest, ReplayOfARecordedSessionGivesTheSameLogBoxesStateAndFiles) {
  PlaceSave();
  ASSERT_TRUE(platform.Record(recordDir.filePath("session.drive").toStdString(), kSeed));
  window = std::make_unique<GameWindow>(platform);
  BoxAnswerer answerer;
  ASSERT_TRUE(window->Start());
  window->show();

  // The title: its letters fly in while the mouse passes over a button and off it again.
  while (g().s.TitleAnimStep < 110) TickAll();
  QTest::mouseMove(&window->canvas(), Centre(*g().f.Command2));
  QTest::mouseMove(&window->canvas(), Centre(*g().f.Command2) + QPoint(1, 0));
  QTest::mouseMove(&window->canvas(), window->canvas().ToWidget(7000, 500).toPoint());
  Menu("バージョン情報");
  Menu("タンマ");

  // The save: its story, then the stage with its clock run out, to the boss and the stage's end.
  Menu("ロード");
  ASSERT_EQ(g().s.Level, 40);
  for (int i = 0; i < 200 && g().s.ScreenMode == 3; ++i) {
    ClickOn(*g().f.Command1[0]);
    TickAll();
  }
  ASSERT_NE(g().s.ScreenMode, 3);
  while (g().s.TimeLeft > 0) window->Tick(2);
  for (int i = 0; i < 3000 && g().s.StageNo == 0 && !window->Ended(); ++i) {
    if (Reachable(g().f, *g().f.Command1[0])) ClickOn(*g().f.Command1[0]);
    TickAll();
  }
  ASSERT_EQ(g().s.StageNo, 1);
  for (int i = 0; i < 20; ++i) TickAll();
  ASSERT_FALSE(window->Ended());

  // The recording holds the seed, the load, the answers before their commands and collapsed
  // runs of ticks.
  const std::string recording = ReadAll(recordDir.filePath("session.drive").toStdString());
  EXPECT_EQ(recording.rfind(fmt::format("#! --seed {}\n", kSeed), 0), 0u);
  for (const char* part : {"\nload\n", "\nanswer ok\nmenu バージョン情報\n",
                           "\nanswer ok\nmenu ロード\n", "\nanswer yes ok\nclick Command1(0)\n",
                           "\nmove Command2\n", "\ntick Timer2 "}) {
    SCOPED_TRACE(part);
    EXPECT_NE(recording.find(part), std::string::npos);
  }
  EXPECT_EQ(recording.find("\nmove Command2\nmove Command2\n"), std::string::npos);

  platform.recorder()->Note("end of the session");
  int exitCode = -1;
  std::vector<std::string> transcript = Replay(exitCode);
  ASSERT_EQ(exitCode, 0);
  std::vector<std::string> replayed, state;
  for (const std::string& line : transcript) {
    EXPECT_EQ(line.rfind("ignored", 0), std::string::npos) << line;
    if (line.rfind("log ", 0) == 0 || line.rfind("box ", 0) == 0) replayed.push_back(line);
  }
  EXPECT_EQ(replayed, platform.lines);

  const std::vector<std::string> expectedState = PrintState(g().s);
  ASSERT_GE(transcript.size(), expectedState.size());
  state.assign(transcript.end() - static_cast<long>(expectedState.size()), transcript.end());
  EXPECT_EQ(state, expectedState);

  for (const char* file : {"save.dat", "投稿データ.txt"}) {
    SCOPED_TRACE(file);
    const std::string written = ReadAll(windowDir.filePath(QString::fromUtf8(file)).toStdString());
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(ReadAll(driveDir.filePath(QString::fromUtf8(file)).toStdString()), written);
  }
}

// A replay answers a box at once, so a recorded window holds its timers still while one is open.
TEST_F(RecordTest, TimersHoldStillWhileABoxIsOpenWhenRecording) {
  ASSERT_TRUE(platform.Record(recordDir.filePath("session.drive").toStdString(), kSeed));
  window = std::make_unique<GameWindow>(platform);
  ASSERT_TRUE(window->Start());
  window->show();
  const int before = g().s.TitleAnimStep;
  int during = -1;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || during >= 0) return;
    during = 0;
    QTimer::singleShot(450, box, [&, box] {
      during = g().s.TitleAnimStep;
      box->button(QMessageBox::Ok)->click();
    });
  });
  poll.start(10);
  Menu("バージョン情報");
  EXPECT_EQ(during, before);
  EXPECT_TRUE(window->timer(1).isActive());
}

}  // namespace
}  // namespace np
