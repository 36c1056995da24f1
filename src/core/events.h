// Starting and ending events: the event machine's own state, shared by every subsystem that
// hands over from one event to another.
#pragma once

#include "core/game.h"

namespace np {

// Runs one step of an event (the step numbered EventStep).
using StepProcedure = void (*)(Game&);

// The running event is over: the next press starts the event named now.
void EndEvent(Game& g);
// Hands over to the event `name` of `kind` at the next press.
void StartEvent(Game& g, const char* kind, const char* name);

}  // namespace np
