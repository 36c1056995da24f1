// Story scripts: one logged line per press, with the picture and music lines before it
// carried out at once; skipping; what happens when a script runs out.
#include <charconv>
#include <optional>
#include <string_view>

#include "core/events.h"
#include "core/music_control.h"
#include "core/output.h"
#include "files/files.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

const std::string kLineEnd = "\r\n";

std::string* RunningScript(GameState& s) {
  switch (s.ScriptKind) {
    case script::kOpening: return &s.OpeningScript;
    case script::kBoss: return &s.BossScript;
    case script::kEnding: return &s.EndingScript;
    default: return nullptr;
  }
}

// The opening and boss scenes, which can be skipped (the ending cannot).
bool IsStoryScene(const GameState& s) {
  return s.ScriptKind == script::kOpening || s.ScriptKind == script::kBoss;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// "*N": a slot number 0..19. Anything else is not a slot, and the line is passed over.
std::optional<int> SlotNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int n = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n >= 20) return std::nullopt;
  return n;
}

void PictureLine(Game& g, const std::string& line) {
  GameState& s = g.s;
  if (line == "**") {
    s.StoryPictureSlot = 0;
  } else if (StartsWith(line, "**")) {
    // Slots past the store are not filled; the slot counter still moves on.
    if (s.StoryPictureSlot < g.f.PicStory.size())
      LoadCG(g, *g.f.PicStory[s.StoryPictureSlot], line.substr(2));
    if (s.StoryPictureSlot < 255) ++s.StoryPictureSlot;
  } else if (line == "*") {
    HidePicture(g);
  } else if (auto n = SlotNumber(std::string_view(line).substr(1))) {
    ShowPicture(g, *g.f.PicStory[*n]);
  }
}

void MusicLine(Game& g, const std::string& line) {
  if (line == "#") StopMusic(g);
  else g.s.PendingMusic = line.substr(1);
}

// The story scene is over: its picture and skip button go, and an event takes over.
void LeaveStoryFor(Game& g, Byte screenMode, const char* kind, const char* name) {
  HidePicture(g);
  g.f.Command4->visible = false;
  g.s.ScreenMode = screenMode;
  g.s.EventKind = kind;
  g.s.EventName = name;
  g.s.EventStep = 0;
}

}  // namespace

void ScriptStep(Game& g) {
  GameState& s = g.s;
  std::string* script = RunningScript(s);
  if (!script) return;
  bool story = IsStoryScene(s);
  std::string line;
  for (;;) {
    line = TakeToken(*script, kLineEnd);
    if (story) g.f.Command4->visible = true;
    if (StartsWith(line, "*")) PictureLine(g, line);
    else if (StartsWith(line, "#")) MusicLine(g, line);
    else break;
  }
  AddLog(g, line);
  if (script->empty()) ScriptEnd(g);
}

void SkipScript(Game& g) {
  GameState& s = g.s;
  if (!IsStoryScene(s)) return;
  std::string* script = RunningScript(s);
  std::string lastMusic;
  while (!script->empty()) {
    std::string line = TakeToken(*script, kLineEnd);
    if (StartsWith(line, "#")) lastMusic = line;
  }
  // The music is what the last skipped music line would have left playing.
  if (StartsWith(lastMusic, "#")) MusicLine(g, lastMusic);
  ScriptEnd(g);
  if (s.ScriptKind == script::kBoss) DealHand(g);
}

void ScriptEnd(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  switch (s.ScriptKind) {
    case script::kOpening:
      LeaveStoryFor(g, mode::kEventRunning, ev::kStageStatus, ev::kOpeningEnd);
      f.Label2->visible = true;
      f.Shape2->visible = true;
      f.Label8->visible = true;
      break;
    case script::kBoss:
      LeaveStoryFor(g, mode::kBattleCommand, ev::kBattle, ev::kEncounter);
      s.EnemyNo = kBossSlot;
      RunEvent(g);
      ShowStatus(g, true);
      break;
    case script::kEnding:
      スタート(g);
      break;
    default:
      break;
  }
}

}  // namespace np
