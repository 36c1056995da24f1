#include "app/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/clock_warning.h"
#include "app/fonts.h"
#include "app/form_canvas.h"
#include "app/help_window.h"
#include "app/key_hints.h"
#include "app/key_map.h"
#include "app/panel_help.h"
#include "app/qt_platform.h"
#include "app/session_recorder.h"
#include "app/settings_menu.h"
#include "music/fluid_sequencer.h"
#include "shell/entry.h"

namespace np {

namespace {

QString Utf8(const std::string& s) { return QString::fromStdString(s); }

// The box's text as the game writes it: CR starts a new line.
QString BoxText(const std::string& text) {
  QString t = Utf8(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar(u'\r'), QChar(u'\n'));
  return t;
}

// The window's icon when the icon theme has none of the game's: the title's star in yellow.
QIcon StarIcon() {
  QPixmap star(64, 64);
  star.fill(Qt::transparent);
  QPainter p(&star);
  QFont font(FontFamily("麗流隷書"));
  font.setPixelSize(60);
  p.setFont(font);
  p.setPen(QColor(255, 255, 0));
  p.drawText(star.rect(), Qt::AlignCenter, QString::fromUtf8("★"));
  return QIcon(star);
}

// Whether a window placed at `corner` shows its title bar on some screen.
bool OnSomeScreen(QPoint corner) {
  const QPoint titleBar = corner + QPoint(40, 10);
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(titleBar)) return true;
  return false;
}

// Decoded pictures are large blocks made and let go stage after stage. glibc raises its mapping
// threshold each time such a block is freed, so later ones come from the heap and leave holes
// it cannot return: about 0.8 MB more resident memory at every new stage. A fixed threshold
// keeps every large block mapped on its own, and letting go of one gives its memory back.
void MapLargeBlocksOnTheirOwn() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

GameWindow::GameWindow(QtPlatform& platform, SettingsFile settings, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      game_(platform),
      canvas_(new FormCanvas(game_.f, this)),
      settingsFile_(std::move(settings)),
      settings_(settingsFile_.Read()) {
  MapLargeBlocksOnTheirOwn();
  platform.Attach(this);
  setWindowTitle(Utf8(game_.f.Form1->caption));
  setWindowIcon(QIcon::fromTheme(QStringLiteral(N_PETL_APP_ID), StarIcon()));
  setCentralWidget(canvas_);
  BuildMenu();
  clockWarning_ = new ClockWarning(*canvas_, game_);
  new PanelToolTips(*canvas_, game_);

  canvas_->onClick = [this](Element& e) { ClickElement(e); };
  canvas_->onMove = [this](Element& e) {
    Enter("move " + e.name, [&e](Game& g) { MouseMove(g, e); });
  };

  for (int n = 1; n <= 4; ++n) {
    auto* t = new QTimer(this);
    // At the highest tension Timer1 presses every 30 ms: keep it on time.
    t->setTimerType(n == 1 ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(t, &QTimer::timeout, this, [this, n] { Tick(n); });
    timers_[n - 1] = t;
  }

  keepSettings_.setSingleShot(true);
  keepSettings_.setInterval(500);
  connect(&keepSettings_, &QTimer::timeout, this, [this] { settingsFile_.Write(Kept()); });
  if (settings_.position && OnSomeScreen(*settings_.position)) move(*settings_.position);
  ApplySettings();
}

GameWindow::~GameWindow() {
  for (QTimer* t : timers_) t->stop();
}

void GameWindow::BuildMenu() {
  // A menu command: its caption names it to the game, and it shows in the game's language.
  auto command = [this](QWidget* parent, Key caption, QList<QKeySequence> keys) {
    QAction* action = parent->addAction(QString());
    texts_.Add([action, caption](Language l) { action->setText(Words(l, caption)); });
    action->setShortcuts(keys);
    // Shortcuts work wherever the action sits, the menu bar's top level included.
    addAction(action);
    const std::string name(caption.Japanese());
    connect(action, &QAction::triggered, this,
            [this, name] { Enter("menu " + name, [&name](Game& g) { MenuCommand(g, name); }); });
  };
  auto submenu = [this](Key title) {
    QMenu* m = menuBar()->addMenu(QString());
    texts_.Add([m, title](Language l) { m->setTitle(Words(l, title)); });
    return m;
  };
  auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
  QMenu* file = submenu("ファイル");
  command(file, "ロード", {ctrl(Qt::Key_O)});
  command(file, "リセット", {ctrl(Qt::Key_R)});
  command(menuBar(), "ゲームの終了", {ctrl(Qt::Key_Q)});
  command(menuBar(), "バージョン情報", {});
  command(menuBar(), "タンマ", {QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});

  QMenu* settings = submenu("設定");
  settingsMenu_ = new SettingsMenu(*settings, settings_, texts_, OpeningScale(*this), [this] {
    ApplySettings();
    keepSettings_.start();
  });
  addActions(settings->actions());

  QMenu* help = submenu("ヘルプ");
  QAction* howToPlay = help->addAction(QString(), this, [this] { ShowHelp(); });
  texts_.Add([howToPlay](Language l) { howToPlay->setText(Words(l, "遊び方")); });
  howToPlay->setShortcut(Qt::Key_F1);
  QAction* history = help->addAction(QString(), this, [this] { ShowHistory(); });
  texts_.Add([history](Language l) { history->setText(Words(l, "ログの履歴")); });
  history->setShortcut(ctrl(Qt::Key_L));
  addActions({howToPlay, history});
}

void GameWindow::ApplySettings() {
  platform_.SetMusicGain(settings_.muted ? 0.0
                                         : FluidSequencer::kDefaultGain * settings_.volume /
                                               kMaxVolume);
  canvas_->paintOver = settings_.keyHints ? std::function<void(QPainter&)>(
                                                [this](QPainter& p) { PaintKeyHints(p, game_.f); })
                                          : nullptr;
  canvas_->update();
  if (settings_.fullScreen != isFullScreen()) setWindowState(windowState() ^ Qt::WindowFullScreen);
  if (settings_.scale != appliedScale_) ApplyScale();
  ApplyLanguage();
  settingsMenu_->Show();
}

void GameWindow::ApplyLanguage() {
  const Language wanted = settings_.language;
  if (wanted == game_.chosenLanguage) return;
  // The player chose this language: from now on it is the setting too.
  languageKept_.reset();
  Enter("lang " + LanguageName(wanted).toStdString(),
        [wanted](Game& g) { ChooseLanguage(g, wanted); });
}

void GameWindow::OverrideLanguage(Language language) {
  const Language kept = settings_.language;
  settings_.language = language;
  ApplyLanguage();
  languageKept_ = kept;
  settingsMenu_->Show();
}

void GameWindow::ApplyScale() {
  appliedScale_ = settings_.scale;
  const int fits = OpeningScale(*this);
  canvas_->SetPreferredScale(settings_.scale > 0 ? std::min(settings_.scale, fits) : fits);
  if (isFullScreen()) return;
  const QSize canvasSize = canvas_->sizeHint();
  resize(canvasSize.width(), canvasSize.height() + menuBar()->sizeHint().height());
}

void GameWindow::KeepSettings() {
  keepSettings_.stop();
  if (isVisible() && !isFullScreen() && !isMaximized()) settings_.position = pos();
  settingsFile_.Write(Kept());
}

Settings GameWindow::Kept() const {
  Settings kept = settings_;
  if (languageKept_) kept.language = *languageKept_;
  return kept;
}

void GameWindow::ShowHelp() {
  if (!helpWindow_) helpWindow_ = new HelpWindow(texts_, this);
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

void GameWindow::ShowHistory() {
  if (!historyWindow_) historyWindow_ = new LogHistoryWindow(history_, texts_, this);
  historyWindow_->Open();
}

void GameWindow::OnLog(const std::string& text) {
  history_.Add(text);
  if (historyWindow_) historyWindow_->Append(history_.lines().back());
}

bool GameWindow::Start() {
  Enter("load", [](Game& g) { Form_Load(g); });
  return !ended_;
}

void GameWindow::Tick(int n) {
  // A recorded session holds its timers still while a box waits: a replay answers boxes at
  // once, so it could not tick inside one.
  if (platform_.recorder() && openBoxes_ > 0) return;
  if (!ModelTimer(n).enabled) return;
  Enter("tick Timer" + std::to_string(n), [n](Game& g) { TimerTick(g, n); });
}

void GameWindow::ClickElement(Element& e) {
  Enter("click " + e.name, [&e](Game& g) { Click(g, e); });
}

void GameWindow::Enter(std::string command, const std::function<void(Game&)>& entry) {
  if (ended_) return;
  SessionRecorder* recorder = platform_.recorder();
  if (recorder) recorder->Begin(std::move(command));
  Run(entry);
  if (recorder) recorder->End();
}

void GameWindow::Run(const std::function<void(Game&)>& entry) {
  if (ended_) return;
  entry(game_);
  Refresh();
}

void GameWindow::Refresh() {
  if (ended_) return;
  SyncTimers();
  texts_.Write(game_.language);
  setWindowTitle(Utf8(game_.f.Form1->caption));
  clockWarning_->Update();
  NoteMusicProblem();
  canvas_->SetLanguage(game_.language);
  canvas_->ShowChanges();
}

void GameWindow::NoteMusicProblem() {
  if (musicProblemNoted_) return;
  const std::string problem = platform_.MusicProblem();
  if (problem.empty()) return;
  musicProblemNoted_ = true;
  auto* mark = new QLabel(QString::fromUtf8("♪×"), menuBar());
  mark->setObjectName(QStringLiteral("musicProblem"));
  texts_.Add([mark, problem](Language l) {
    mark->setToolTip(QString::fromStdString(Say(l, "音楽は鳴りません（{}）", problem)));
  });
  mark->setContentsMargins(0, 0, 8, 0);
  menuBar()->setCornerWidget(mark, Qt::TopRightCorner);
  mark->show();
}

Element& GameWindow::ModelTimer(int n) const {
  const Form& f = game_.f;
  Element* model[] = {f.Timer1, f.Timer2, f.Timer3, f.Timer4};
  return *model[n - 1];
}

// A timer restarts only when its interval or its enabled flag changed, as setting either
// restarts a timer of the game.
void GameWindow::SyncTimers() {
  for (int n = 1; n <= 4; ++n) {
    const Element& model = ModelTimer(n);
    TimerSetting& applied = applied_[n - 1];
    if (applied.interval == model.interval && applied.enabled == model.enabled) continue;
    applied = {model.interval, model.enabled};
    QTimer& t = *timers_[n - 1];
    if (model.enabled && model.interval > 0)
      t.start(model.interval);
    else
      t.stop();
  }
}

BoxAnswer GameWindow::ShowBox(const std::string& text, const std::string& caption,
                              BoxButtons buttons, BoxIcon icon) {
  const BoxAnswer fallback = buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
  // What the handler changed so far is on screen, and its timers run, while the box waits.
  Refresh();
  if (ended_) return fallback;
  QMessageBox box(icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  caption.empty() ? QStringLiteral("n_petl") : Utf8(caption), BoxText(text),
                  buttons == BoxButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                  this);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(buttons == BoxButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
  ++openBoxes_;
  const int answer = box.exec();
  --openBoxes_;
  if (ended_ || buttons == BoxButtons::Ok) return fallback;
  return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void GameWindow::EndProgram(ExitStatus status) {
  if (ended_) return;
  ended_ = true;
  exitCode_ = static_cast<int>(status);
  KeepSettings();
  for (QTimer* t : timers_) t->stop();
  // Leaves every event loop, the ones of open boxes included.
  QCoreApplication::exit(exitCode_);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (!ended_) {
    if (openBoxes_ > 0) {
      // Closed while the game waits on one of its boxes: the program ends at once, without
      // the goodbye and without running the rest of the handler that opened the box.
      game_.ended = true;
      if (SessionRecorder* recorder = platform_.recorder())
        recorder->Note("the window was closed while a box of the next command was open");
    } else {
      Enter("close", [](Game& g) { Form_Unload(g); });
    }
    EndProgram();
  }
  event->accept();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  constexpr auto kCommandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  Element* target = event->modifiers() & kCommandKeys ? nullptr : KeyTarget(game_.f, event->key());
  if (!target) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  // A held key clicks once: its repeats would run the game on faster than anyone reads.
  if (!event->isAutoRepeat()) ClickElement(*target);
}

void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The desktop may leave full screen by itself.
  if (event->type() == QEvent::WindowStateChange && settings_.fullScreen != isFullScreen()) {
    settings_.fullScreen = isFullScreen();
    settingsMenu_->Show();
    keepSettings_.start();
  }
}

int OpeningScale(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return 1;
  const QRect room = screen->availableGeometry();
  // Leave a tenth of the screen and some room for the frame and the menu bar.
  constexpr int kFrameAndMenu = 80;
  const double byWidth = room.width() * 0.9 / kClientWidth;
  const double byHeight = (room.height() * 0.9 - kFrameAndMenu) / kClientHeight;
  return std::max(1, static_cast<int>(std::floor(std::min(byWidth, byHeight))));
}

}  // namespace np
