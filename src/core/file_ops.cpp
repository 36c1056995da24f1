/*
 * Implements each file step over POSIX calls, returning 0 or errno, and builds a crash-safe save
 * on top of them. ReplaceFile writes the bytes to a sibling ".tmp" file, syncs and closes it,
 * renames it over the target and then syncs the folder. RemoveStaleTemporary clears a leftover
 * temporary that is older than a minute. ErrorNumber maps an errno to the game's own error
 * numbers.
 */
#include "core/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace np {

int FileOps::Read(const std::filesystem::path& file, std::size_t limit,
                  std::vector<unsigned char>& bytes) {
  // bytes is cleared first, so after a failure the caller holds only what was read before that
  // failure.
  bytes.clear();
  // Only a regular file is read: a pipe or a device in its place could block the game
  // forever, so it is opened without waiting and refused.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  struct stat info {};
  int error = ::fstat(fd, &info) < 0 ? errno : 0;
  if (error == 0 && !S_ISREG(info.st_mode)) error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  if (error != 0) {
    ::close(fd);
    return error;
  }
  unsigned char buffer[4096];
  // Each read asks only for the room left under limit, so bytes never grows past limit, and a
  // limit of 0 reads nothing.
  while (bytes.size() < limit) {
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
    if (n < 0) {
      // A read interrupted by a signal is retried rather than counted as a failure.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    // End of file stops the loop early, with error still 0.
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return error;
}

int FileOps::Create(const std::filesystem::path& file, int& handle) {
  handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return handle < 0 ? errno : 0;
}

int FileOps::Write(int handle, std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(handle, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may accept fewer bytes than it was offered; the loop goes on from where it stopped
    // until every byte is written.
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return 0;
}

int FileOps::Sync(int handle) { return ::fsync(handle) < 0 ? errno : 0; }

int FileOps::Close(int handle) { return ::close(handle) < 0 ? errno : 0; }

int FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) < 0 ? errno : 0;
}

// Failure is ignored here, because this only cleans up after a step that already failed.
void FileOps::Remove(const std::filesystem::path& file) { ::unlink(file.c_str()); }

void FileOps::SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool FileOps::Writable(const std::filesystem::path& folder) {
  return ::access(folder.c_str(), W_OK) == 0;
}

FileOps& SystemFileOps() {
  // One shared instance, created on first use.
  static FileOps ops;
  return ops;
}

std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

void RemoveStaleTemporary(const std::filesystem::path& file) {
  const std::filesystem::path temporary = TemporaryOf(file);
  std::error_code error;
  const auto written = std::filesystem::last_write_time(temporary, error);
  // A missing temporary, or one whose time cannot be read, leaves nothing to remove.
  if (error) return;
  // A save being written by another copy of the game right now is a second old at most.
  if (std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(1)) {
    std::filesystem::remove(temporary, error);
  }
}

int ReplaceFile(FileOps& ops, const std::filesystem::path& file,
                std::span<const unsigned char> bytes) {
  const std::filesystem::path temporary = TemporaryOf(file);
  int handle = -1;
  int error = ops.Create(temporary, handle);
  if (error != 0) return error;
  error = ops.Write(handle, bytes);
  if (error == 0) error = ops.Sync(handle);
  // Close runs even after a failed write or sync, so the handle is not leaked; its error counts
  // only when no earlier step failed.
  int closed = ops.Close(handle);
  if (error == 0) error = closed;
  // The rename comes only after the data is synced, so the file that takes the target's name
  // already holds the complete contents.
  if (error == 0) error = ops.Rename(temporary, file);
  if (error != 0) {
    // On any failure the temporary is removed and the old file is left as it was.
    ops.Remove(temporary);
    return error;
  }
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent, so the current folder is synced instead.
  ops.SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  return 0;
}

int ErrorNumber(int error) {
  switch (error) {
    case ENOENT:
      return 53;
    case ENOSPC:
    case EDQUOT:
      return 61;
    case EACCES:
    case EPERM:
      return 70;
    case ENOTDIR:
      return 76;
    default:
      // Errors not listed above, such as EISDIR or EINVAL from Read, become 75.
      return 75;
  }
}

}  // namespace np
