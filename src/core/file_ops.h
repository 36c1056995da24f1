// The few file operations the game's files need. The class itself is the operating system's
// files; a test derives from it to make one step fail. Each returns 0 or the system's error
// number (errno).
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace np {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Reads the file's first `limit` bytes (all of a shorter file). Anything but a regular file
  // is refused (EISDIR for a folder, EINVAL otherwise) without waiting on it.
  virtual int Read(const std::filesystem::path& file, std::size_t limit,
                   std::vector<unsigned char>& bytes);
  // Creates the file, or empties it, for writing.
  virtual int Create(const std::filesystem::path& file, int& handle);
  virtual int Write(int handle, std::span<const unsigned char> bytes);
  virtual int Sync(int handle);
  virtual int Close(int handle);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual void Remove(const std::filesystem::path& file);
  // Makes a rename inside the folder lasting; best effort.
  virtual void SyncFolder(const std::filesystem::path& folder);
  // True when this process may create files in the folder.
  virtual bool Writable(const std::filesystem::path& folder);
};

// The operating system's files.
FileOps& SystemFileOps();

// Replaces the whole content of `file` with `bytes`: they go to a temporary file in the same
// folder, reach the disk and are renamed over the old file, so that a failure at any step (or a
// crash) leaves the old file whole. Returns 0 or the errno of the step that failed.
int ReplaceFile(FileOps& ops, const std::filesystem::path& file,
                std::span<const unsigned char> bytes);

// The temporary file ReplaceFile writes before renaming it over `file`.
std::filesystem::path TemporaryOf(const std::filesystem::path& file);
// Removes the temporary file of `file` that a write killed before its rename left behind (one
// older than a minute: a younger one may belong to a save under way).
void RemoveStaleTemporary(const std::filesystem::path& file);

// The game's error number for a system error: not found 53, disk full 61, permission denied
// 70, path not found 76, any other failure of a file step 75.
int ErrorNumber(int error);

}  // namespace np
