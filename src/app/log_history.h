// Every log line of the session, oldest first, and the window that lists them. The play
// screen's log keeps only twenty lines, written as a ring; this keeps the rest in order.
#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <string>

#include "app/window_texts.h"

class QPlainTextEdit;

namespace np {

// Lines beyond this many are let go, oldest first.
inline constexpr int kHistoryLines = 5000;

class LogHistory {
 public:
  void Add(const std::string& line);
  const std::deque<QString>& lines() const { return lines_; }

 private:
  std::deque<QString> lines_;
};

// A window listing the history, newest at the bottom, its text selectable and copyable. It
// follows new lines while it is open.
class LogHistoryWindow : public QDialog {
 public:
  LogHistoryWindow(const LogHistory& history, WindowTexts& texts, QWidget* parent);

  // Shows the window with every line so far, scrolled to the newest.
  void Open();
  // A line was added to the history.
  void Append(const QString& line);
  QString Text() const;

 private:
  const LogHistory& history_;
  QPlainTextEdit* view_;
};

}  // namespace np
