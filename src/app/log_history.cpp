/*
 * Keeps every log line of the session in a bounded deque and lists them in a read-only dialog. Add
 * appends a line and drops the oldest once the count passes kHistoryLines. The window reads the
 * whole deque in Open, then takes new lines one at a time through Append, which does nothing while
 * the window is hidden, so it relies on Open to catch up.
 */
#include "app/log_history.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/fonts.h"

namespace np {

void LogHistory::Add(const std::string& line) {
  lines_.push_back(QString::fromStdString(line));
  // The check runs on every Add, so the size never exceeds kHistoryLines: the 5001st line pushes
  // out the first.
  if (lines_.size() > static_cast<std::size_t>(kHistoryLines)) lines_.pop_front();
}

LogHistoryWindow::LogHistoryWindow(const LogHistory& history, WindowTexts& texts,
                                   QWidget* parent)
    : QDialog(parent), history_(history), view_(new QPlainTextEdit(this)) {
  texts.Add([this](Language language) { setWindowTitle(Words(language, "ログの履歴")); });
  view_->setReadOnly(true);
  // Matches the history's bound, so the view also lets go of its oldest line once it holds that
  // many.
  view_->setMaximumBlockCount(kHistoryLines);
  view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view_->setFont(ReadingFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(520, 420);
}

void LogHistoryWindow::Open() {
  view_->setPlainText(QStringList(history_.lines().begin(), history_.lines().end()).join('\n'));
  show();
  raise();
  activateWindow();
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
}

void LogHistoryWindow::Append(const QString& line) {
  if (!isVisible()) return;
  QScrollBar* bar = view_->verticalScrollBar();
  // Follow the newest line unless the player has scrolled up to read.
  const bool atBottom = bar->value() == bar->maximum();
  view_->appendPlainText(line);
  if (atBottom) bar->setValue(bar->maximum());
}

QString LogHistoryWindow::Text() const { return view_->toPlainText(); }

}  // namespace np
