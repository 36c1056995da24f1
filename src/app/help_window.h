// The How to play window: walking, the stage clock and the boss, battles, panels, tension and
// automatic play, saving, and the keys, in the game's Japanese.
#pragma once

#include <QDialog>

namespace np {

class HelpWindow : public QDialog {
 public:
  explicit HelpWindow(QWidget* parent);
};

}  // namespace np
