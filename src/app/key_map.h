// The keys that stand for clicks. A key names one or more elements; pressing it clicks the
// first of them the mouse could reach at that moment, so the engine only ever sees clicks and
// a recording holds the click.
#pragma once

#include <span>
#include <string_view>

#include "core/form.h"

namespace np {

struct KeyBinding {
  int key;                   // a Qt::Key
  std::string_view element;  // the element's name, as the game writes it
  std::string_view hint;     // drawn on the element when key hints are on; empty: not drawn
};

// Every key of the title and the play screen, in the order a key's elements are tried.
std::span<const KeyBinding> KeyBindings();

// The element a press of `key` clicks now: the first of its elements that is shown and not
// covered. Null when there is none.
Element* KeyTarget(const Form& form, int key);

}  // namespace np
