// Compiled by a test that expects the build to stop: a text the catalogue lacks cannot be said.
#include "core/text.h"

std::string Missing(const np::Game& g) { return np::Say(g, "カタログにない文"); }
