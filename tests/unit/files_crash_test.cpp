// A game killed in the middle of saving leaves the previous save whole and loadable.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/fake_platform.h"
#include "core/file_ops.h"
#include "files/files.h"
#include "files/save_file.h"

namespace np {
namespace {

// The operating system's files, but the process is killed just before the rename.
class KilledBeforeRename : public FileOps {
 public:
  int Rename(const std::filesystem::path&, const std::filesystem::path&) override {
    ::kill(::getpid(), SIGKILL);
    return 0;
  }
};

std::vector<unsigned char> Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SaveCrash, KilledBetweenWriteAndRenameKeepsThePreviousSave) {
  auto folder = std::filesystem::temp_directory_path() / ("n_petl_crash_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  test::FakePlatform platform(folder);
  Game g{platform};
  g.s.Level = 7;
  g.s.MaxHP = 130;
  g.s.MaxMP = 14;
  g.s.StageNo = 3;
  g.s.StarsDropped = 6;
  g.s.PanelStock = {0, 5, 5, 2, 1, 1, 1, 2, 5};
  g.s.WeaponNames[0] = "杖";
  g.s.WeaponNames[1] = "剣";
  SaveGame(g);
  auto before = Bytes(folder / "save.dat");
  ASSERT_EQ(before.size(), 118u);

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g.s.Level = 8;
    g.s.StageNo = 4;
    KilledBeforeRename ops;
    SaveGame(g, ops);
    ::_exit(0);  // not reached: the save kills the process
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  EXPECT_EQ(Bytes(folder / "save.dat"), before);
  SaveReading reading = ParseSave(before, 2);
  EXPECT_EQ(reading.verdict, SaveVerdict::Good);
  EXPECT_EQ(reading.game.Level, 7);
  EXPECT_EQ(reading.game.StageNo, 3);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace np
