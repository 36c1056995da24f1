#include "app/save_folder.h"

#include <cstdlib>

namespace np {

namespace {

std::filesystem::path Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserDataFolder() {
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (data.empty() || data.is_relative()) data = Environment("HOME") / ".local" / "share";
  return data / "n_petl";
}

std::filesystem::path ChooseSaveFolder(const std::filesystem::path& programFolder,
                                       FileOps& ops) {
  std::error_code error;
  // The marker decides for root too, who may write anywhere.
  const bool installed = std::filesystem::exists(programFolder / kInstallMarker, error);
  const bool writable = ops.Writable(programFolder);
  return installed || !writable ? UserDataFolder() : programFolder;
}

}  // namespace np
