// The fonts the canvas draws with: the fonts the game names, mapped to fonts installed with
// the game and sized in twips. Menus and message boxes keep the desktop's font.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "core/form.h"
#include "core/game.h"

namespace np {

// The installed family that stands in for a font the game names; the default user-interface
// font when the name is empty.
QString FontFamily(const std::string& gameName);

// The element's font sized in form pixels (1 pt = 20 twips, 15 twips to a form pixel), for a
// painter whose units are form pixels: text lays out the same at every scale and on every
// screen, whatever the screen's resolution. The English edition draws Latin letters with a
// Latin face.
QFont FormFont(const Element& e, Language language);

// The font of the game's texts shown outside the form: the log's history and How to play.
QFont ReadingFont();

}  // namespace np
