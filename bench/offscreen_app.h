// The one application object of the canvas timings: Qt's offscreen platform unless another
// is asked for.
#pragma once

#include <QApplication>

namespace np::bench {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "n_petl_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

}  // namespace np::bench
