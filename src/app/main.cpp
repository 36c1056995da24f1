// ノックターン★ペタル: the game's window. The game takes no options of its own; --help and
// --version are answered before any display is opened, and Qt's own options pass to Qt.
#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "app/game_window.h"
#include "app/qt_platform.h"
#include "app/save_folder.h"
#include "files/files.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "Usage: n_petl [--help | --version] [Qt options]\n";

// The options QApplication and its X11 platform take off the command line on Linux, each also
// written with two dashes: the first list takes the next argument as its value, the last is
// written with its value as -option=value.
constexpr auto kQtOptionsWithValue = std::to_array<std::string_view>(
    {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
     "-qwindowtitle", "-qwindowicon", "-geometry", "-title", "-icon", "-session", "-style",
     "-stylesheet", "-display", "-name", "-visual"});
constexpr auto kQtFlags = std::to_array<std::string_view>(
    {"-reverse", "-widgetcount", "-testability", "-nograb", "-dograb"});
constexpr auto kQtAssignments =
    std::to_array<std::string_view>({"-style=", "-stylesheet=", "-qmljsdebugger="});

enum class Request { Play, Help, Version, UsageError };

struct CommandLine {
  Request request = Request::Play;
  // A -platform or -display option names where the window goes.
  bool displayNamed = false;
};

bool Contains(const auto& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool IsQtAssignment(std::string_view name) {
  return std::any_of(kQtAssignments.begin(), kQtAssignments.end(),
                     [name](std::string_view a) { return name.starts_with(a); });
}

// Reads the whole command line before Qt sees it, so that a mistake is reported without a
// display and Qt is left only options it knows.
CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return {Request::Help};
    if (arg == "--version") return {Request::Version};
    if (!arg.starts_with('-')) {
      std::fprintf(stderr, "n_petl: unexpected argument '%s'\n%s", argv[i], kUsage);
      return {Request::UsageError};
    }
    const std::string_view name = arg.starts_with("--") ? arg.substr(1) : arg;
    if (Contains(kQtOptionsWithValue, name)) {
      if (++i == argc) {
        std::fprintf(stderr, "n_petl: option '%s' needs a value\n%s", argv[i - 1], kUsage);
        return {Request::UsageError};
      }
      if (name == "-platform" || name == "-display") line.displayNamed = true;
    } else if (!Contains(kQtFlags, name) && !IsQtAssignment(name)) {
      std::fprintf(stderr, "n_petl: unknown option '%s'\n%s", argv[i], kUsage);
      return {Request::UsageError};
    }
  }
  return line;
}

void PrintHelp() {
  std::fputs(kUsage, stdout);
  std::fputs(
      "ノックターン★ペタル (Nocturne★Petal), a role-playing game with Japanese text.\n"
      "\n"
      "  --help     print this help and exit\n"
      "  --version  print the version and exit\n"
      "\n"
      "Qt's own options, such as -platform NAME or -style NAME, are passed to Qt.\n"
      "Keys, save files, settings and environment: man 6 n_petl\n",
      stdout);
}

void PrintVersion() {
  std::fputs("n_petl " N_PETL_VERSION
             "\n"
             "Copyright 2026 The n_petl developers\n"
             "Code under the MIT licence; pictures, music, story and data under CC BY-SA 4.0.\n",
             stdout);
}

// Qt aborts when it finds no display; say what is wrong instead.
bool DisplayAvailable(const CommandLine& line) {
  return line.displayNamed || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  switch (line.request) {
    case Request::Help:
      PrintHelp();
      return 0;
    case Request::Version:
      PrintVersion();
      return 0;
    case Request::UsageError:
      return kUsageError;
    case Request::Play:
      break;
  }
  if (!DisplayAvailable(line)) {
    std::fputs("n_petl: no display found; set DISPLAY or run under xvfb-run\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("n_petl"));
  QApplication::setApplicationVersion(QStringLiteral(N_PETL_VERSION));
  // Wayland shells match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(N_PETL_APP_ID));

  np::QtPlatform platform;
  np::RemoveStaleTemporaries(np::ChooseSaveFolder(platform.BaseFolder()));
  // N_PETL_RECORD=FILE writes the session as a script of n_petl-drive.
  if (const QString record = qEnvironmentVariable("N_PETL_RECORD"); !record.isEmpty()) {
    if (!platform.Record(record.toStdString(), np::SeededDraws::ClockSeed())) {
      std::fprintf(stderr, "n_petl: cannot write the recording %s\n", qPrintable(record));
      return 1;
    }
  }
  np::GameWindow window(platform, np::SettingsFile::User());
  // N_PETL_LANG=en|ja plays that edition in this run, whatever the settings say.
  if (const auto language = np::LanguageNamed(qEnvironmentVariable("N_PETL_LANG")))
    window.OverrideLanguage(*language);
  if (!window.Start()) return window.ExitCode();
  window.show();
  return QApplication::exec();
}
