/*
 * StartEvent stores the next event's kind and name, then resets the step through EndEvent.
 */
#include "core/events.h"

namespace np {

void EndEvent(Game& g) {
  g.s.EventStep = 0;
  g.s.EventStop = 1;
}

void StartEvent(Game& g, const char* kind, const char* name) {
  g.s.EventKind = kind;
  g.s.EventName = name;
  EndEvent(g);
}

}  // namespace np
