// The command-string interface to the MIDI sequencer. The player asks for everything in text
// ("open … type sequencer alias midifile", "play midifile", "status midifile position", …);
// this layer parses the text and drives the host's sequencer back end.
#pragma once

#include <string>

#include "music/midi_host.h"

namespace np {

inline constexpr long kMciOk = 0;
inline constexpr long kMciUnrecognizedKeyword = 259;
inline constexpr long kMciUnrecognizedCommand = 261;
inline constexpr long kMciInvalidDeviceName = 263;
inline constexpr long kMciParamOverflow = 268;
inline constexpr long kMciBadInteger = 270;
inline constexpr long kMciFileNotFound = 275;
inline constexpr long kMciOutOfRange = 282;
inline constexpr long kMciDuplicateAlias = 289;

// Runs one command on the device "midifile". Every command but a status query is first
// reported through `host.OnMci`. A status query writes its answer (the mode word in lower
// case, or a position or length as a decimal number) to `returnText`, at most
// `returnLength` - 1 characters. Returns 0, or an error code when the command is unknown or
// fails; a failing command changes nothing.
long MciSendString(MidiHost& host, const std::string& command, std::string* returnText,
                   int returnLength);

}  // namespace np
