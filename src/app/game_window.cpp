#include "app/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/form_canvas.h"
#include "app/qt_platform.h"
#include "app/session_recorder.h"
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

}  // namespace

GameWindow::GameWindow(QtPlatform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      game_(platform),
      canvas_(new FormCanvas(game_.f, this)) {
  platform.Attach(this);
  setWindowTitle(Utf8(game_.f.Form1->caption));
  setWindowIcon(QIcon::fromTheme(QStringLiteral(N_PETL_APP_ID), StarIcon()));
  setCentralWidget(canvas_);
  BuildMenu();

  canvas_->onClick = [this](Element& e) {
    Enter("click " + e.name, [&e](Game& g) { Click(g, e); });
  };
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

  canvas_->SetPreferredScale(OpeningScale(*this));
  const QSize canvasSize = canvas_->sizeHint();
  resize(canvasSize.width(), canvasSize.height() + menuBar()->sizeHint().height());
}

GameWindow::~GameWindow() {
  for (QTimer* t : timers_) t->stop();
}

void GameWindow::BuildMenu() {
  auto command = [this](QAction* action, std::string_view caption) {
    const std::string name(caption);
    connect(action, &QAction::triggered, this,
            [this, name] { Enter("menu " + name, [&name](Game& g) { MenuCommand(g, name); }); });
  };
  auto text = [](std::string_view caption) {
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
  };
  QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル"));
  for (std::string_view caption : {menu::kLoad, menu::kReset})
    command(file->addAction(text(caption)), caption);
  for (std::string_view caption : {menu::kQuit, menu::kVersion, menu::kPause})
    command(menuBar()->addAction(text(caption)), caption);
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
  setWindowTitle(Utf8(game_.f.Form1->caption));
  canvas_->ShowChanges();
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

void GameWindow::EndProgram() {
  if (ended_) return;
  ended_ = true;
  for (QTimer* t : timers_) t->stop();
  // Leaves every event loop, the ones of open boxes included.
  QCoreApplication::exit(0);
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
