// Key hints: a small tag with its key on each element a key clicks.
#pragma once

#include <QPainter>

#include "core/form.h"

namespace np {

// Draws the tags over the painted form, in form pixels from the client area's top-left corner.
// Only reachable elements get one, so the tags show what each key does at this moment.
void PaintKeyHints(QPainter& p, const Form& form);

}  // namespace np
