// Where the window keeps save.dat and the posting file. A portable copy keeps them beside the
// program, as the game always has; an installed copy - one whose program folder holds the
// install marker, or one that cannot write there - keeps them in $XDG_DATA_HOME/n_petl
// (~/.local/share/n_petl when unset).
#pragma once

#include <filesystem>

#include "core/file_ops.h"

namespace np {

// The file `cmake --install` puts beside the installed executables.
inline constexpr const char* kInstallMarker = "installed";

// The save folder for a program folder; it is not created here. `ops` tells whether the
// program folder can be written.
std::filesystem::path ChooseSaveFolder(const std::filesystem::path& programFolder,
                                       FileOps& ops = SystemFileOps());

// $XDG_DATA_HOME/n_petl, or ~/.local/share/n_petl when that is unset or not absolute.
std::filesystem::path UserDataFolder();

}  // namespace np
