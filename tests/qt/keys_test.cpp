// Keys: each key of the map is a click on its element through the same entry point and reach
// rule as the mouse, recorded as that click; menu shortcuts run the menu commands; the
// window's own keys record nothing; boxes answer to Return, Escape, Y and N.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/help_window.h"
#include "app/key_map.h"
#include "app/log_history.h"
#include "journey/journey.h"
#include "shell/entry.h"
#include "state/state_fields.h"
#include "window_support.h"

namespace np {
namespace {

using testing::ForgetTheEnd;
using testing::PlayerCommands;

// Where a key is pressed.
enum class Screen { Title, Story, Walking, HighTension };

// Gives the screen part of parameterised test names; the final return only covers values outside
// the enum.
const char* ScreenName(Screen s) {
  switch (s) {
    case Screen::Title: return "Title";
    case Screen::Story: return "Story";
    case Screen::Walking: return "Walking";
    case Screen::HighTension: return "HighTension";
  }
  return "";
}

class KeyWindowTest : public ::testing::Test {
 protected:
  // recording is a path inside recordDir, and Record starts writing to it before any window
  // exists.
  KeyWindowTest()
      : platform(folder.path()), recording(recordDir.filePath("keys.drive").toStdString()) {
    EXPECT_TRUE(platform.Record(recording, 7));
    // The window is made only after Record, and is held by unique_ptr so that the destructor can
    // drop it before ForgetTheEnd.
    window = std::make_unique<GameWindow>(platform);
  }
  ~KeyWindowTest() override {
    window.reset();
    ForgetTheEnd();
  }

  Game& g() { return window->game(); }
  // A real mouse click at the element's centre on the canvas, the same path a player's click
  // takes.
  void Click(Element& e) {
    const QPointF centre = window->canvas().ToWidget(AbsoluteLeft(e) + e.width / 2,
                                                     AbsoluteTop(e) + e.height / 2);
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, centre.toPoint());
  }
  // Opens the window and plays on to `screen` with the mouse.
  void OpenAt(Screen screen) {
    // Stops at the screen asked for: Title right after starting, Story after Command2, Walking
    // after Command4 and at most 20 clicks on Command1(0).
    ASSERT_TRUE(window->Start());
    window->show();
    if (screen == Screen::Title) return;
    Click(*g().f.Command2);
    ASSERT_EQ(g().s.ScreenMode, mode::kStory);
    if (screen == Screen::Story) return;
    Click(*g().f.Command4);
    for (int i = 0; i < 20 && g().s.ScreenMode != mode::kWalking; ++i) Click(*g().f.Command1[0]);
    ASSERT_EQ(g().s.ScreenMode, mode::kWalking);
    if (screen == Screen::Walking) return;
    // The buttons give way to the panels at a high tension.
    window->Run([](Game& game) {
      // Tension 4 with SetCommands puts panels in place of the buttons, which uncovers panels 4
      // and 5.
      game.s.Tension = 4;
      SetCommands(game);
    });
  }
  void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    // Keys go to the window itself, not to the canvas.
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
  }

  testing::ProgramFolder folder;
  QTemporaryDir recordDir;
  testing::QuietPlatform platform;
  std::string recording;
  std::unique_ptr<GameWindow> window;
};

struct KeyCase {
  int key;
  Screen screen;
  const char* element;
};

class KeyClickTest : public KeyWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyClickTest, IsRecordedAsAClickOnItsElement) {
  const KeyCase c = GetParam();
  OpenAt(c.screen);
  // Counting first lets the test require exactly one new command, the click on the bound element.
  const std::size_t before = PlayerCommands(recording).size();
  Press(c.key);
  const std::vector<std::string> commands = PlayerCommands(recording);
  ASSERT_EQ(commands.size(), before + 1);
  EXPECT_EQ(commands.back(), std::string("click ") + c.element);
}

// Return, Enter and Space click different elements depending on the screen, as the Title, Story
// and Walking rows show.
constexpr KeyCase kKeyCases[] = {
    {Qt::Key_Return, Screen::Title, "Command2"},
    {Qt::Key_Enter, Screen::Title, "Command2"},
    {Qt::Key_Space, Screen::Title, "Command2"},
    {Qt::Key_L, Screen::Title, "Command3"},
    {Qt::Key_Z, Screen::Story, "Command1(0)"},
    {Qt::Key_Return, Screen::Story, "Command1(0)"},
    {Qt::Key_Enter, Screen::Story, "Command1(0)"},
    {Qt::Key_Space, Screen::Walking, "Command1(0)"},
    {Qt::Key_S, Screen::Story, "Command4"},
    {Qt::Key_X, Screen::Walking, "Command1(1)"},
    {Qt::Key_Backspace, Screen::Walking, "Command1(1)"},
    {Qt::Key_1, Screen::Walking, "Panel(0)"},
    {Qt::Key_2, Screen::Walking, "Panel(1)"},
    {Qt::Key_3, Screen::Walking, "Panel(2)"},
    {Qt::Key_4, Screen::HighTension, "Panel(3)"},
    {Qt::Key_5, Screen::HighTension, "Panel(4)"},
};

INSTANTIATE_TEST_SUITE_P(Map, KeyClickTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) {
                           // Names such as Title_Return, made from the screen and the key's text;
                           // each row here is a different pair, so the names do not clash.
                           return std::string(ScreenName(info.param.screen)) + "_" +
                                  QKeySequence(info.param.key).toString().toStdString();
                         });

// The table above holds every key of the map with its element.
TEST(KeyMapTest, EveryBindingIsInTheTable) {
  // Only key and element are compared, so each binding must appear with its element somewhere in
  // the table, whatever the screen; a missing one fails with its element in the trace.
  std::set<std::pair<int, std::string>> tested;
  for (const KeyCase& c : kKeyCases) tested.emplace(c.key, c.element);
  for (const KeyBinding& b : KeyBindings()) {
    SCOPED_TRACE(std::string(b.element));
    EXPECT_TRUE(tested.count({b.key, std::string(b.element)}));
  }
}

// A key whose elements are hidden or covered does nothing and records nothing.
class UnreachableKeyTest : public KeyWindowTest,
                           public ::testing::WithParamInterface<std::pair<int, Screen>> {};

TEST_P(UnreachableKeyTest, IsIgnored) {
  // Neither the recording nor any part of the printed state may change.
  const auto [key, screen] = GetParam();
  OpenAt(screen);
  const std::vector<std::string> before = PlayerCommands(recording);
  const std::vector<std::string> state = PrintState(g().s);
  Press(key);
  EXPECT_EQ(PlayerCommands(recording), before);
  EXPECT_EQ(PrintState(g().s), state);
}

INSTANTIATE_TEST_SUITE_P(
    HiddenOrCovered, UnreachableKeyTest,
    ::testing::Values(std::pair{Qt::Key_Z, Screen::Title},     // the play screen is hidden
                      std::pair{Qt::Key_X, Screen::Title}, std::pair{Qt::Key_S, Screen::Title},
                      std::pair{Qt::Key_1, Screen::Title},
                      std::pair{Qt::Key_L, Screen::Story},     // the title is hidden
                      std::pair{Qt::Key_X, Screen::Story},     // no second button in a story
                      std::pair{Qt::Key_3, Screen::Story},     // the hand waits for the walk
                      std::pair{Qt::Key_4, Screen::Walking},   // under the command buttons
                      std::pair{Qt::Key_5, Screen::Walking}),
    [](const auto& info) {
      // The index keeps names unique where a screen has several keys.
      return std::string(ScreenName(info.param.second)) + "_" + std::to_string(info.index);
    });

TEST_F(KeyWindowTest, AHeldKeyClicksOnce) {
  OpenAt(Screen::Walking);
  const std::size_t before = PlayerCommands(recording).size();
  // The last argument marks this press as an auto-repeat, which stands for a held key and must add
  // nothing; a fresh press afterwards adds one.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), true);
  QApplication::sendEvent(window.get(), &repeat);
  EXPECT_EQ(PlayerCommands(recording).size(), before);
  Press(Qt::Key_Z);
  EXPECT_EQ(PlayerCommands(recording).size(), before + 1);
}

TEST_F(KeyWindowTest, AKeyWithControlIsNoClick) {
  OpenAt(Screen::Walking);
  const std::size_t before = PlayerCommands(recording).size();
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PlayerCommands(recording).size(), before);
}

// Menu shortcuts run the menu command, recorded as it.
struct ShortcutCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  const char* command;
};

class ShortcutTest : public KeyWindowTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, RunsTheMenuCommand) {
  const ShortcutCase c = GetParam();
  OpenAt(Screen::Walking);
  // Shortcuts are pressed only after the window is known to be active.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Press(c.key, c.modifiers);
  ASSERT_FALSE(PlayerCommands(recording).empty());
  EXPECT_EQ(PlayerCommands(recording).back(), std::string("menu ") + c.command);
}

// P and Pause both pause, with no modifier; the others need Control.
INSTANTIATE_TEST_SUITE_P(Menu, ShortcutTest,
                         ::testing::Values(ShortcutCase{Qt::Key_O, Qt::ControlModifier, "ロード"},
                                           ShortcutCase{Qt::Key_R, Qt::ControlModifier, "リセット"},
                                           ShortcutCase{Qt::Key_P, {}, "タンマ"},
                                           ShortcutCase{Qt::Key_Pause, {}, "タンマ"},
                                           ShortcutCase{Qt::Key_Q, Qt::ControlModifier,
                                                        "ゲームの終了"}));

// The window's own keys change the window, never the game: nothing is recorded.
TEST_F(KeyWindowTest, WindowKeysRecordNothing) {
  OpenAt(Screen::Walking);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const std::vector<std::string> before = PlayerCommands(recording);

  // M mutes and F11 switches full screen on and off, both kept in the window's settings.
  Press(Qt::Key_M);
  EXPECT_TRUE(window->settings().muted);
  Press(Qt::Key_F11);
  EXPECT_TRUE(window->settings().fullScreen);
  EXPECT_TRUE(window->isFullScreen());
  Press(Qt::Key_F11);
  EXPECT_FALSE(window->isFullScreen());
  Press(Qt::Key_F1);
  auto* help = window->findChild<HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The window is activated again after help opens, before Control+L opens the history.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Press(Qt::Key_L, Qt::ControlModifier);
  auto* history = window->findChild<LogHistoryWindow*>();
  ASSERT_NE(history, nullptr);
  EXPECT_TRUE(history->isVisible());

  // None of these keys adds anything to the recording.
  EXPECT_EQ(PlayerCommands(recording), before);
}

// The game's boxes answer to the keys of Qt's boxes.
struct BoxKeyCase {
  BoxButtons buttons;
  int key;
  BoxAnswer answer;
};

class BoxKeyTest : public KeyWindowTest, public ::testing::WithParamInterface<BoxKeyCase> {};

TEST_P(BoxKeyTest, AnswersTheBox) {
  const BoxKeyCase c = GetParam();
  OpenAt(Screen::Title);
  // Runs when the box opens: the key goes to the focused widget inside the box, or to the box
  // itself when focus is elsewhere.
  testing::WhenBoxOpens([&c](QMessageBox& box) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && box.isAncestorOf(focus) ? focus : &box, static_cast<Qt::Key>(c.key));
  });
  // ShowBox returns the answer the key chose.
  EXPECT_EQ(window->ShowBox("セーブしますか？", "ノックターン★ペタル", c.buttons, BoxIcon::None),
            c.answer);
}

// Return gives the box's default answer and Escape its closing one: Ok for an Ok box, Yes and No
// for a YesNo box, as do Y and N.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoxKeyTest,
    ::testing::Values(BoxKeyCase{BoxButtons::Ok, Qt::Key_Return, BoxAnswer::Ok},
                      BoxKeyCase{BoxButtons::Ok, Qt::Key_Escape, BoxAnswer::Ok},
                      BoxKeyCase{BoxButtons::YesNo, Qt::Key_Return, BoxAnswer::Yes},
                      BoxKeyCase{BoxButtons::YesNo, Qt::Key_Escape, BoxAnswer::No},
                      BoxKeyCase{BoxButtons::YesNo, Qt::Key_Y, BoxAnswer::Yes},
                      BoxKeyCase{BoxButtons::YesNo, Qt::Key_N, BoxAnswer::No}));

}  // namespace
}  // namespace np
