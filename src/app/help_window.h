// The How to play window: walking, the stage clock and the boss, battles, panels, tension and
// automatic play, saving, and the keys, in the game's language.
#pragma once

#include <QDialog>

#include "app/window_texts.h"

namespace np {

class HelpWindow : public QDialog {
 public:
  HelpWindow(WindowTexts& texts, QWidget* parent);
};

}  // namespace np
