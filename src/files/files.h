// The game's files: data files in Shift_JIS, pictures, the save and the posting file.
#pragma once

#include <filesystem>
#include <string>

#include "shell/game.h"

namespace np {

// Cuts the first record off `text` at `separator` and returns it.
std::string TakeToken(std::string& text, const std::string& separator);
// Reads the first text of a file in the data folder; ends the program with the data-file
// message when the file cannot be read.
std::string ReadDataFile(Game& g, const std::string& name);
void LoadStageFile(Game& g);
void LoadNamesAndWeapons(Game& g);
void LoadEnemyFile(Game& g);

// A bitmap's name and size; an empty picture when the file is missing or not a bitmap.
Picture ReadPicture(const std::filesystem::path& path, const std::string& name);

void SaveGame(Game& g);
void LoadGame(Game& g);
void WritePostingFile(Game& g);

}  // namespace np
