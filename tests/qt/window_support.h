// What the tests of the window's keys, settings and history share: a program folder with the
// game's data, a platform that answers boxes at once, and a window opened on it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt_platform.h"

namespace np::testing {

// A program folder holding the game's data files, both editions'.
class ProgramFolder {
 public:
  ProgramFolder() {
    QDir root(dir_.path());
    for (const QString folder : {"dat", "dat/en"}) {
      root.mkpath(folder);
      const QDir data(QStringLiteral(N_PETL_QT_DAT "/..") + "/" + folder);
      for (const QString& name : data.entryList({"*.dat"}, QDir::Files))
        QFile::copy(data.filePath(name), root.filePath(folder + "/" + name));
    }
  }
  std::filesystem::path path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

// The window's platform over a test folder: boxes are answered at once, Yes to a question.
class QuietPlatform : public QtPlatform {
 public:
  explicit QuietPlatform(std::filesystem::path base) : base_(std::move(base)) {}
  std::filesystem::path BaseFolder() const override { return base_; }
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons buttons,
                       BoxIcon) override {
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Yes;
  }

 private:
  std::filesystem::path base_;
};

// Runs `action` on the first modal box once it is open.
inline void WhenBoxOpens(std::function<void(QMessageBox&)> action) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      action(*box);
    }
  });
  poll->start(10);
}

// After the program ended, runs the application's loop once so that the next test's loops
// (a box's) do not end at once.
inline void ForgetTheEnd() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// The lines of a recording that are entry points of the player: no comments, no ticks.
inline std::vector<std::string> PlayerCommands(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with('#') && !line.starts_with("tick ")) lines.push_back(line);
  return lines;
}

}  // namespace np::testing
