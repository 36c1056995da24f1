/*
 * Implements the file layer over POSIX calls and builds replace-by-rename on top of it. SystemOps
 * turns each open, read, write, fsync, close, rename and unlink into a return of 0 or errno, and
 * retries reads and writes that a signal interrupts. SystemFileOps hands out one shared instance.
 * ReplaceFile drives any FileOps through create, write, sync, close and rename in that order, so a
 * test double can fail any single step, and ErrorNumber maps the errno it returns to the game's
 * numbers.
 */
#include "files/file_ops.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace np {

namespace {

class SystemOps : public FileOps {
 public:
  int Read(const std::filesystem::path& file, std::size_t limit,
           std::vector<unsigned char>& bytes) override {
    bytes.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    unsigned char buffer[4096];
    int error = 0;
    // Each read asks for at most 4096 bytes and never more than is left of `limit`, so `bytes`
    // never grows past it. A limit of 0 opens and closes the file without reading anything.
    while (bytes.size() < limit) {
      ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
      if (n < 0) {
        if (errno == EINTR) continue;
        // A read error ends the loop with the bytes read so far kept in `bytes`.
        error = errno;
        break;
      }
      // Zero bytes means end of file, which is how a file shorter than `limit` ends the loop.
      if (n == 0) break;
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return error;
  }

  int Create(const std::filesystem::path& file, int& handle) override {
    // O_TRUNC empties an existing file, and the 0666 mode is further narrowed by the process
    // umask.
    handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return handle < 0 ? errno : 0;
  }

  int Write(int handle, std::span<const unsigned char> bytes) override {
    while (!bytes.empty()) {
      ssize_t n = ::write(handle, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      // write may accept only part of the span, so the loop sends the rest again until every byte
      // is written or a call fails.
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return 0;
  }

  int Sync(int handle) override { return ::fsync(handle) < 0 ? errno : 0; }

  int Close(int handle) override { return ::close(handle) < 0 ? errno : 0; }

  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return std::rename(from.c_str(), to.c_str()) < 0 ? errno : 0;
  }

  void Remove(const std::filesystem::path& file) override { ::unlink(file.c_str()); }

  void SyncFolder(const std::filesystem::path& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
  }
};

}  // namespace

FileOps& SystemFileOps() {
  static SystemOps ops;
  return ops;
}

int ReplaceFile(FileOps& ops, const std::filesystem::path& file,
                std::span<const unsigned char> bytes) {
  // The temporary sits beside the target, e.g. save.dat.tmp next to save.dat, so the rename never
  // crosses folders.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  int handle = -1;
  int error = ops.Create(temporary, handle);
  if (error != 0) return error;
  error = ops.Write(handle, bytes);
  // The sync comes before close and rename so the new bytes are on disk before they replace the
  // old file.
  if (error == 0) error = ops.Sync(handle);
  // Close runs even after a failed write or sync, so the handle is never left open; its error
  // counts only when no earlier step failed.
  int closed = ops.Close(handle);
  if (error == 0) error = closed;
  if (error == 0) error = ops.Rename(temporary, file);
  if (error != 0) {
    ops.Remove(temporary);
    return error;
  }
  std::filesystem::path folder = file.parent_path();
  // A bare file name has an empty parent path, so the current folder is synced instead.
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
      return 75;
  }
}

}  // namespace np
