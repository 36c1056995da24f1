// Reaching every game-state variable by its name, for printing and setting from outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace np {

// One line per variable, arrays one line per entry: `PanelStock(1)=5`, `EnemyName="..."`.
std::vector<std::string> PrintState(GameState& s);

// The lines of one variable (all entries of an array, or one entry when `name` has an index).
// Empty when there is no such variable.
std::vector<std::string> PrintVariable(GameState& s, std::string_view name);

// Sets `NAME` or `NAME(i)` from a decimal number or a quoted string. Returns an error text,
// empty on success. Numbers outside the variable's width are refused.
std::string SetVariable(GameState& s, std::string_view name, std::string_view value);

// A string as the transcript writes it: in double quotes, with \\ \" \r \n \t escaped.
std::string Quote(std::string_view text);

}  // namespace np
