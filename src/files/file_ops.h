// The few file operations the save and the posting file need, behind an interface so that a
// test can make any one of them fail. Each returns 0 or the system's error number (errno).
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace np {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Reads the file's first `limit` bytes (all of a shorter file).
  virtual int Read(const std::filesystem::path& file, std::size_t limit,
                   std::vector<unsigned char>& bytes) = 0;
  // Creates the file, or empties it, for writing.
  virtual int Create(const std::filesystem::path& file, int& handle) = 0;
  virtual int Write(int handle, std::span<const unsigned char> bytes) = 0;
  virtual int Sync(int handle) = 0;
  virtual int Close(int handle) = 0;
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void Remove(const std::filesystem::path& file) = 0;
  // Makes a rename inside the folder lasting; best effort.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The operating system's files.
FileOps& SystemFileOps();

// Replaces the whole content of `file` with `bytes`: they go to a temporary file in the same
// folder, reach the disk and are renamed over the old file, so that a failure at any step (or a
// crash) leaves the old file whole. Returns 0 or the errno of the step that failed.
int ReplaceFile(FileOps& ops, const std::filesystem::path& file,
                std::span<const unsigned char> bytes);

// The game's error number for a system error: not found 53, disk full 61, permission denied
// 70, path not found 76, any other failure of a file step 75.
int ErrorNumber(int error);

}  // namespace np
