// Start-up, the reset of the window and the title screen with its animation.
#include <array>

#include "core/music_control.h"
#include "core/output.h"
#include "core/text.h"
#include "files/files.h"
#include "journey/journey.h"

namespace np {
namespace {

// The top every title letter flies to.
constexpr double kLetterHomeTop = 3960;

// The window's fixed captions, in the game's language. (The title's letters are its logo, the
// same in every edition.)
void WriteCaptions(Game& g) {
  Form& f = g.f;
  f.Form1->caption = Say(g, kGameTitle);
  f.Command2->caption = Say(g, "始めから");
  f.Command3->caption = Say(g, "ロード");
  f.Command4->caption = Say(g, "（とばす）");
  f.Label4->caption = Say(g, "テンション>>");
}
// Letter homes are 720 apart: letter 0 is at 360, letter 6 at 4680.
constexpr double LetterHomeLeft(int i) { return 360 + 720 * i; }
constexpr Rgb kLetterColour{192, 64, 0};
constexpr Rgb kTitleButton{128, 128, 0};

// Moves each letter along a straight line from its random start to its home: step s leaves (100 -
// s)% of the way to go. A start top of 1000 at s = 50 gives (1000 - 3960) × 50 / 100 + 3960 =
// 2480.
void FlyIn(Game& g, int s) {
  for (int i = 0; i < kTitleLetters; ++i) {
    Element* l = g.f.Label12[i];
    int remaining = 100 - s;
    l->top = (g.s.TitleLetterTop[i] - kLetterHomeTop) * remaining / 100 + kLetterHomeTop;
    l->left = (g.s.TitleLetterLeft[i] - LetterHomeLeft(i)) * remaining / 100 + LetterHomeLeft(i);
  }
}

}  // namespace

// Resets the window and the per-game flags; both スタート and LoadGame call it before setting up a
// game.
void 初期化(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  g.pf.Randomize();
  f.Form1->height = 6600;
  f.Form1->width = 8000;
  for (Element* screen : {f.PicTitle, f.Pic1}) {
    screen->top = 0;
    screen->left = 0;
    screen->height = 6000;
    screen->width = 8000;
  }
  f.Pic2->top = 0;
  f.Pic2->left = 0;
  f.Pic2->height = 3000;
  f.Pic2->width = 4000;
  f.PicM->visible = false;
  f.VLabel->visible = false;
  for (Element* line : f.Label1) line->caption.clear();
  // The same unlit colours RefreshStatus gives the tension scale.
  for (int i = 0; i < 5; ++i) f.Label5[i]->foreColor = RGB(128, 128, 128);
  f.Label5[5]->foreColor = RGB(0, 0, 0);
  // The log is empty again, so AddLog starts writing from the top line.
  s.LogLine = 0;
  s.LoadedFromSave = 0;
  s.EventStop = 0;
  LoadNamesAndWeapons(g);
  s.PanelPending = 0;
  s.Paused = 0;
  s.EnemyName.clear();
  s.ScreenMode = mode::kStory;
  HideBanner(g);
  s.PendingMusic.clear();
  f.Timer1->interval = 100;
}

void スタート(Game& g) {
  GameState& s = g.s;
  Form& f = g.f;
  // A language chosen during a game takes over here, at the title.
  g.language = g.chosenLanguage;
  WriteCaptions(g);
  初期化(g);
  s.Level = 1;
  s.Exp = 0;
  s.MaxHP = 100;
  s.MaxMP = 10;
  s.WeaponNo = 0;
  s.Attack = 25;
  s.Tension = 0;
  s.StageNo = 0;
  s.Stardust = 0;
  s.StarsDropped = 5;
  s.LightYears = 0;
  InitPanelStock(g);
  PlayMusic(g, "aqua.mid");
  題名ランダム配置(g);
  タイトルのボタンの色戻し(g);
  f.Pic1->visible = false;
  f.PicTitle->visible = true;
  f.Label11->visible = false;
  for (Element* l : f.Label12) l->foreColor = kLetterColour;
  // The title stays blank until step 110 of the animation swaps in Pics[0], which the next line
  // loads.
  SetPicture(*f.PicTitle, f.PicEMP->picture);
  LoadCG(g, *f.Pics[0], "title.bmp");
}

// Each letter starts at UniformInt(g, h + H) - h, so it can start partly off the top or left edge
// of the title screen.
void 題名ランダム配置(Game& g) {
  // Restarting the step counter restarts the fly-in from these new places.
  g.s.TitleAnimStep = 0;
  for (int i = 0; i < kTitleLetters; ++i) {
    Element* l = g.f.Label12[i];
    int h = static_cast<int>(l->height), w = static_cast<int>(l->width);
    int H = static_cast<int>(g.f.PicTitle->height), W = static_cast<int>(g.f.PicTitle->width);
    g.s.TitleLetterTop[i] = static_cast<Integer>(UniformInt(g, h + H) - h);
    g.s.TitleLetterLeft[i] = static_cast<Integer>(UniformInt(g, w + W) - w);
    l->top = g.s.TitleLetterTop[i];
    l->left = g.s.TitleLetterLeft[i];
  }
}

void タイトルのボタンの色戻し(Game& g) {
  g.f.Command2->backColor = kTitleButton;
  g.f.Command3->backColor = kTitleButton;
}

// One tick of the title: the letters fly home, fade in one by one, then the star twinkles.
void TitleAnimationStep(Game& g) {
  Form& f = g.f;
  int s = ++g.s.TitleAnimStep;
  // Steps 1 to 100 carry the letters home.
  if (s <= 100) {
    FlyIn(g, s);
  } else if (s <= 110) {
    // Letter s - 101 turns bluish: at s = 101, v is 112, giving RGB(56, 56, 112).
    int v = 96 + 16 * (s - 100);
    f.Label12[s - 101]->foreColor = RGB(v / 2, v / 2, v);
    if (s == 110) {
      f.Label11->visible = true;
      SetPicture(*f.PicTitle, f.Pics[0]->picture);
    }
  } else if (s == 111) {
    f.Label12[6]->foreColor = RGB(104, 104, 208);
  } else if (s == 115) {
    // Setting the counter back to 110 repeats steps 111 to 115: letter 6 goes back to its blue at
    // 111, and at 115 it turns yellow on a draw of 0 out of 5, lasting until the next 111.
    if (UniformInt(g, 5) == 0) f.Label12[6]->foreColor = RGB(255, 255, 0);
    g.s.TitleAnimStep = 110;
  }
}

}  // namespace np
