// The game's files: data files in Shift_JIS, pictures, the save and the posting file.
#pragma once

#include <filesystem>
#include <string>

#include "core/game.h"

namespace np {

// The files the game writes, in the save folder.
inline constexpr const char* kSaveFileName = "save.dat";
inline constexpr const char* kPostingFileName = "投稿データ.txt";

// The folder of the data files in the game's language: dat/, or dat/en/ for English.
std::filesystem::path DataFolder(const Game& g);
// Cuts the first record off `text` at `separator` and returns it.
std::string TakeToken(std::string& text, const std::string& separator);
// Reads the first text of a file in the data folder; ends the program with the data-file
// message when the file cannot be read.
std::string ReadDataFile(Game& g, const std::string& name);
void LoadStageFile(Game& g);
void LoadNamesAndWeapons(Game& g);
void LoadEnemyFile(Game& g);

// A bitmap's name and size; an empty picture when the file is missing or not a bitmap.
Picture ReadPicture(const std::filesystem::path& path, const std::string& name,
                    FileOps& ops = SystemFileOps());
// Puts the bitmap `file` of the picture folder into a picture box; a missing or unreadable
// bitmap leaves the box empty, and the game goes on.
void LoadCG(Game& g, Element& box, const std::string& file);

// Writes save.dat; false, after the unexpected-error message, when it could not, and the
// previous save stays as it was.
bool SaveGame(Game& g);
void WritePostingFile(Game& g);
// Removes what a save killed before its end left in the save folder.
void RemoveStaleTemporaries(const std::filesystem::path& folder);
// Shows the unexpected-error message with the game's error number.
void UnexpectedError(Game& g, int number);

}  // namespace np
