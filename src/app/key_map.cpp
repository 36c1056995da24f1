#include "app/key_map.h"

#include <Qt>
#include <array>

namespace np {

namespace {

// The title's buttons come before the play screen's: the title covers the play screen, so at
// most one of the elements of Return or Space is reachable at a time.
constexpr auto kBindings = std::to_array<KeyBinding>({
    {Qt::Key_Return, "Command2", "⏎"},
    {Qt::Key_Enter, "Command2", ""},
    {Qt::Key_Space, "Command2", ""},
    {Qt::Key_L, "Command3", "L"},
    {Qt::Key_Z, "Command1(0)", "Z"},
    {Qt::Key_Return, "Command1(0)", ""},
    {Qt::Key_Enter, "Command1(0)", ""},
    {Qt::Key_Space, "Command1(0)", ""},
    {Qt::Key_X, "Command1(1)", "X"},
    {Qt::Key_Backspace, "Command1(1)", ""},
    {Qt::Key_1, "Panel(0)", "1"},
    {Qt::Key_2, "Panel(1)", "2"},
    {Qt::Key_3, "Panel(2)", "3"},
    {Qt::Key_4, "Panel(3)", "4"},
    {Qt::Key_5, "Panel(4)", "5"},
    {Qt::Key_S, "Command4", "S"},
});

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

Element* KeyTarget(const Form& form, int key) {
  for (const KeyBinding& b : kBindings) {
    if (b.key != key) continue;
    Element* e = form.Find(b.element);
    if (e && Reachable(form, *e)) return e;
  }
  return nullptr;
}

}  // namespace np
