// Story scripts: one logged line per press, with the picture and music lines before it
// carried out at once; skipping; what happens when a script runs out; pictures.
#include <charconv>
#include <optional>
#include <string_view>

#include "files/files.h"
#include "journey/journey.h"
#include "music/music.h"
#include "panels/panels.h"
#include "shell/shell.h"

namespace np {
namespace {

const std::string kLineEnd = "\r\n";

std::string* RunningScript(GameState& s) {
  switch (s.ScriptKind) {
    case 1: return &s.OpeningScript;
    case 2: return &s.BossScript;
    case 3: return &s.EndingScript;
    default: return nullptr;
  }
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
void LeaveStoryFor(Game& g, Byte mode, const char* kind, const char* name) {
  HidePicture(g);
  g.f.Command4->visible = false;
  g.s.ScreenMode = mode;
  g.s.EventKind = kind;
  g.s.EventName = name;
  g.s.EventStep = 0;
}

}  // namespace

void ScriptStep(Game& g) {
  GameState& s = g.s;
  std::string* script = RunningScript(s);
  if (!script) return;
  bool story = s.ScriptKind == 1 || s.ScriptKind == 2;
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
  if (s.ScriptKind != 1 && s.ScriptKind != 2) return;
  std::string* script = RunningScript(s);
  std::string lastMusic;
  while (!script->empty()) {
    std::string line = TakeToken(*script, kLineEnd);
    if (StartsWith(line, "#")) lastMusic = line;
  }
  // The music is what the last skipped music line would have left playing.
  if (StartsWith(lastMusic, "#")) MusicLine(g, lastMusic);
  ScriptEnd(g);
  if (s.ScriptKind == 2) DealHand(g);
}

void ScriptEnd(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  switch (s.ScriptKind) {
    case 1:
      LeaveStoryFor(g, 2, ev::kStageStatus, "オープニング終了");
      f.Label2->visible = true;
      f.Shape2->visible = true;
      f.Label8->visible = true;
      break;
    case 2:
      LeaveStoryFor(g, 1, ev::kBattle, "遭遇");
      s.EnemyNo = 6;
      RunEvent(g);
      ShowStatus(g, true);
      break;
    case 3:
      スタート(g);
      break;
    default:
      break;
  }
}

void LoadCG(Game& g, Element& box, const std::string& file) {
  // A missing or unreadable bitmap leaves the box empty; the game goes on.
  SetPicture(box, ReadPicture(g.pf.BaseFolder() / "cg" / file, file));
}

void ShowPicture(Game& g, Element& box) {
  Element* m = g.f.PicM;
  m->visible = false;
  SetPicture(*m, box.picture);
  m->left = (g.f.Pic2->width - m->width) / 2;
  m->top = (g.f.Pic2->height - m->height) / 2;
  m->visible = true;
}

void HidePicture(Game& g) { g.f.PicM->visible = false; }

}  // namespace np
