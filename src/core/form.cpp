/*
 * Builds the game's one window as a tree of elements and answers questions about it: where an
 * element sits on screen, whether it is shown, which element a click reaches, and a text dump of
 * its properties. The constructor creates every element through Add, and the order of those calls
 * becomes the window's order. HitTest depends on that order, because among siblings of the same
 * layer the earlier one wins. Positions are relative to the parent, so absolute positions and hit
 * tests either walk up the parent chain or shift coordinates into each container.
 */
#include "core/form.h"

#include <fmt/format.h>

#include "core/text.h"
#include "state/state_fields.h"

namespace np {
namespace {

inline constexpr const char* kReiryu = "麗流隷書";
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

void Place(Element* e, double left, double top, double width, double height) {
  e->left = left;
  e->top = top;
  e->width = width;
  e->height = height;
}

// italic defaults to false; among the calls here, only Label9 and Label11 pass true.
void Font(Element* e, const char* name, double size, bool bold, bool italic = false) {
  e->fontName = name;
  e->fontSize = size;
  e->fontBold = bold;
  e->fontItalic = italic;
}

// Returns the element so the call can wrap an Add. Passing transparent as false leaves the
// background colour painted, which the panels and the status labels rely on.
Element* Label(Element* e, Rgb fore, bool transparent) {
  e->foreColor = fore;
  e->transparent = transparent;
  return e;
}

}  // namespace

// Elements live in a deque, which keeps their addresses fixed as more are appended, so the parent,
// children and order_ pointers stay valid. Base "Label12" with index 3 gives the name
// "Label12(3)"; a negative index keeps the base as the name. Each child is appended to its
// parent's list, so children keep the order of the Add calls.
Element* Form::Add(Element* parent, Kind kind, std::string base, int index) {
  Element& e = store_.emplace_back();
  e.base = std::move(base);
  e.index = index;
  e.name = index < 0 ? e.base : fmt::format("{}({})", e.base, index);
  e.kind = kind;
  e.parent = parent;
  if (parent) parent->children.push_back(&e);
  order_.push_back(&e);
  return &e;
}

Form::Form() {
  constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kSilver{192, 192, 192};
  constexpr Rgb kOlive{128, 128, 0}, kYellow{255, 255, 0}, kStatusBack{64, 64, 64};

  // Form1 is 8000 by 6600 twips, but HitTest accepts only the upper 6000 twips of that height as
  // client area.
  Form1 = Add(nullptr, Kind::Form, "Form1");
  Form1->caption = kGameTitle.Japanese();
  Form1->backColor = kSilver;
  Place(Form1, 0, 0, 8000, 6600);

  // At top 6120 this button lies below the 6000-twip limit that HitTest checks, so no hit test
  // reaches it.
  無意味ボタン = Add(Form1, Kind::Button, "無意味ボタン");
  無意味ボタン->caption = "無意味ボタン";
  Place(無意味ボタン, 6360, 6120, 1575, 375);

  Timer4 = Add(Form1, Kind::Timer, "Timer4");
  Timer4->interval = 100;
  Timer3 = Add(Form1, Kind::Timer, "Timer3");
  Timer3->interval = 100;
  // Only Timer3 starts disabled. Timer4, Timer3 and Timer1 tick every 100 ms, and Timer2 ticks
  // every second.
  Timer3->enabled = false;

  // The hidden store of picture holders; never shown.
  Pictures = Add(Form1, Kind::PictureBox, "Pictures");
  // Because this container is hidden, Shown is false for every holder inside it, and HitIn never
  // descends into it because it skips invisible children.
  Pictures->visible = false;
  auto holder = [&](std::string base, int index = -1) {
    Element* e = Add(Pictures, Kind::PictureBox, std::move(base), index);
    // autoSize lets SetPicture resize each holder to the picture it receives.
    e->autoSize = true;
    e->backColor = kBlack;
    return e;
  };
  for (int i = 0; i < 20; ++i) PicStory[i] = holder("PicStory", i);
  PicEMP = holder("PicEMP");
  PicOPP = holder("PicOPP");
  PicSTAR = holder("PicSTAR");
  PicBoss = holder("PicBoss");
  for (int i = 0; i < 10; ++i) PicENM[i] = holder("PicENM", i);
  for (int i = 0; i < 20; ++i) Pics[i] = holder("Pics", i);

  // The title screen.
  PicTitle = Add(Form1, Kind::PictureBox, "PicTitle");
  PicTitle->backColor = kBlack;
  Place(PicTitle, 0, 0, 8000, 6000);
  Command2 = Add(PicTitle, Kind::Button, "Command2");
  Command2->caption = "始めから";
  Place(Command2, 360, 5280, 1575, 375);
  Command3 = Add(PicTitle, Kind::Button, "Command3");
  Command3->caption = "ロード";
  Place(Command3, 2280, 5280, 1575, 375);
  for (Element* b : {Command2, Command3}) {
    b->backColor = kOlive;
    b->graphical = true;
    Font(b, kReiryu, 14.25, true);
  }
  static constexpr std::array<const char*, 10> kLetters = {"ノ", "ッ", "ク", "タ", "ー",
                                                           "ン", "★", "ペ", "タ", "ル"};
  for (int i = 0; i < 10; ++i) {
    Element* l = Label(Add(PicTitle, Kind::Label, "Label12", i), {192, 64, 0}, true);
    l->caption = kLetters[i];
    l->alignment = Align::Center;
    Font(l, kReiryu, 36, true);
    // The ten letters step 720 twips apart starting at 360, so the last one starts at 6840 and
    // ends at 7695, inside the 8000-twip width.
    Place(l, 360 + 720 * i, 3960, 855, 735);
    Label12[i] = l;
  }
  Label11 = Label(Add(PicTitle, Kind::Label, "Label11"), {192, 0, 192}, true);
  Label11->caption = "――・・・ to the darkness named the quest .";
  Label11->visible = false;
  Font(Label11, kPGothic, 15.75, true, true);
  Place(Label11, 1440, 4800, 6375, 375);

  Timer2 = Add(Form1, Kind::Timer, "Timer2");
  Timer2->interval = 1000;

  // The play screen.
  Pic1 = Add(Form1, Kind::PictureBox, "Pic1");
  Pic1->backColor = kBlack;
  Place(Pic1, 0, 0, 8000, 6000);
  Command4 = Add(Pic1, Kind::Button, "Command4");
  Command4->caption = "（とばす）";
  Place(Command4, 120, 5520, 855, 255);
  // Command1(1) is added before Command1(0), so it comes earlier in the window's order and among
  // Pic1's children, while the loop below walks the array from index 0.
  Command1[1] = Add(Pic1, Kind::Button, "Command1", 1);
  Place(Command1[1], 6360, 5160, 1455, 375);
  Command1[0] = Add(Pic1, Kind::Button, "Command1", 0);
  Place(Command1[0], 4800, 5160, 1455, 375);
  for (Element* b : Command1) {
    b->caption = "none";
    b->graphical = true;
  }
  Pic2 = Add(Pic1, Kind::PictureBox, "Pic2");
  Pic2->backColor = kBlack;
  Place(Pic2, 0, 0, 4000, 3000);
  PicM = Add(Pic2, Kind::PictureBox, "PicM");
  PicM->backColor = kBlack;
  PicM->autoSize = true;
  PicM->visible = false;
  Place(PicM, 360, 240, 1815, 855);
  VLabel = Label(Add(Pic2, Kind::Label, "VLabel"), kWhite, true);
  VLabel->caption = "Vlabel";
  VLabel->visible = false;
  VLabel->alignment = Align::Center;
  Font(VLabel, kReiryu, 14.25, true);
  Place(VLabel, -480, 1080, 4935, 1095);

  Label13 = Label(Add(Pic1, Kind::Label, "Label13"), kWhite, true);
  Label13->alignment = Align::Right;
  Place(Label13, 1680, 4920, 2175, 255);
  // Panels start 1560 twips apart and are 1455 wide, leaving 105 twips between them. Panel(3) and
  // Panel(4) share left edge and top with Command1(0) and Command1(1). Buttons take the mouse
  // before labels, so a visible Command1 button covers its panel for clicks and for Reachable.
  static constexpr std::array<int, 5> kPanelLeft = {120, 1680, 3240, 4800, 6360};
  for (int i = 0; i < 5; ++i) {
    Element* p = Label(Add(Pic1, Kind::Label, "Panel", i), kBlack, false);
    p->caption = "none";
    p->backColor = kOlive;
    p->alignment = Align::Center;
    Font(p, kPGothic, 14.25, true);
    Place(p, kPanelLeft[i], 5160, 1455, 375);
    Panel[i] = p;
  }
  Label10 = Label(Add(Pic1, Kind::Label, "Label10"), {255, 0, 0}, true);
  Place(Label10, 2160, 3480, 1815, 375);
  Label9 = Label(Add(Pic1, Kind::Label, "Label9"), {255, 128, 0}, true);
  Font(Label9, kPGothic, 20.25, true, true);
  Place(Label9, 2160, 3000, 1815, 495);
  Label7 = Label(Add(Pic1, Kind::Label, "Label7"), kWhite, true);
  Place(Label7, 120, 4920, 2175, 255);
  Label8 = Label(Add(Pic1, Kind::Label, "Label8"), {0, 255, 0}, true);
  Label8->alignment = Align::Right;
  Place(Label8, 2280, 3960, 1575, 615);
  Label6 = Label(Add(Pic1, Kind::Label, "Label6"), kWhite, true);
  Place(Label6, 120, 4680, 5895, 255);
  Shape3 = Add(Pic1, Kind::Shape, "Shape3");
  Shape3->backColor = {0, 192, 192};
  Place(Shape3, 0, 3360, 2175, 135);
  Shape2 = Add(Pic1, Kind::Shape, "Shape2");
  Shape2->backColor = {0, 192, 192};
  Place(Shape2, 120, 4200, 2175, 135);
  static constexpr std::array<const char*, 6> kTension = {"Low",   "Downer", "Middle",
                                                          "Upper", "High",   "Stampede!"};
  // These arrays are index-aligned with kTension: label i takes caption i, left i and width i.
  static constexpr std::array<int, 6> kTensionLeft = {1560, 2400, 3480, 4440, 5520, 6360};
  static constexpr std::array<int, 6> kTensionWidth = {675, 915, 855, 915, 795, 1275};
  for (int i = 0; i < 6; ++i) {
    Element* l = Label(Add(Pic1, Kind::Label, "Label5", i), kSilver, true);
    l->caption = kTension[i];
    Font(l, kPGothic, 12, true);
    Place(l, kTensionLeft[i], 5640, kTensionWidth[i], 255);
    Label5[i] = l;
  }
  Label4 = Label(Add(Pic1, Kind::Label, "Label4"), kWhite, true);
  Label4->caption = "テンション>>";
  Font(Label4, kPGothic, 12, true);
  Place(Label4, 120, 5640, 1455, 255);
  Label3 = Label(Add(Pic1, Kind::Label, "Label3"), kYellow, false);
  Label3->backColor = kStatusBack;
  Place(Label3, 0, 3000, 2175, 735);
  Label2 = Label(Add(Pic1, Kind::Label, "Label2"), kYellow, false);
  Label2->backColor = kStatusBack;
  Place(Label2, 120, 3840, 2175, 735);
  // Twenty log rows, 240 twips apart from top 120, in the right half from left 4000. Row 19 starts
  // at 4680 and ends at 4935.
  for (int i = 0; i < 20; ++i) {
    Element* l = Label(Add(Pic1, Kind::Label, "Label1", i), kWhite, true);
    Place(l, 4000, 120 + 240 * i, 4000, 255);
    Label1[i] = l;
  }

  // Timer1 and Line1 are added last, so they follow everything on the play screen in the window's
  // order.
  Timer1 = Add(Form1, Kind::Timer, "Timer1");
  Timer1->interval = 100;
  Line1 = Add(Form1, Kind::Line, "Line1");
  Line1->foreColor = kBlack;
  Place(Line1, 0, 0, 7920, 0);
}

// A linear scan in window order: the first element whose name matches exactly is returned, and
// nullptr when none matches.
Element* Form::Find(std::string_view name) const {
  for (Element* e : order_)
    if (e->name == name) return e;
  return nullptr;
}

// Only autoSize boxes change size. A 40 by 30 pixel picture makes such a box 600 by 450 twips; any
// other box keeps the size it was given.
void SetPicture(Element& box, const Picture& picture) {
  box.picture = picture;
  if (box.autoSize) {
    box.width = picture.width * kTwipsPerPixel;
    box.height = picture.height * kTwipsPerPixel;
  }
}

// Sums the left offsets up the parent chain and stops before the Form, so Form1's own position
// never counts.
double AbsoluteLeft(const Element& e) {
  double x = 0;
  for (const Element* p = &e; p && p->kind != Kind::Form; p = p->parent) x += p->left;
  return x;
}

double AbsoluteTop(const Element& e) {
  double y = 0;
  for (const Element* p = &e; p && p->kind != Kind::Form; p = p->parent) y += p->top;
  return y;
}

// Checks the element and every ancestor, Form1 included; a single hidden container hides
// everything below it.
bool Shown(const Element& e) {
  for (const Element* p = &e; p; p = p->parent)
    if (!p->visible) return false;
  return true;
}

namespace {

// The bounds are half-open: a point exactly on the right or bottom edge falls outside the element.
bool Inside(const Element& e, double x, double y) {
  return x >= e.left && x < e.left + e.width && y >= e.top && y < e.top + e.height;
}

bool TakesMouse(const Element& e) {
  return e.kind == Kind::Button || e.kind == Kind::PictureBox || e.kind == Kind::Label;
}

// x, y relative to the container.
Element* HitIn(const Element& container, double x, double y) {
  for (bool windowed : {true, false}) {
    for (Element* c : container.children) {
      if (c->IsWindowed() != windowed || !c->visible || !TakesMouse(*c) || !Inside(*c, x, y))
        continue;
      if (c->kind == Kind::PictureBox && !c->children.empty()) {
        if (Element* inner = HitIn(*c, x - c->left, y - c->top)) return inner;
      }
      return c;
    }
  }
  return nullptr;
}

}  // namespace

Element* HitTest(const Form& form, double x, double y) {
  const Element& f = *form.Form1;
  // The client area below the menu bar is 8000 x 6000 twips.
  if (x < 0 || y < 0 || x >= f.width || y >= 6000) return nullptr;
  return HitIn(f, x, y);
}

bool Reachable(const Form& form, const Element& e) {
  if (!Shown(e) || !TakesMouse(e)) return false;
  // Only the centre point is tested, so an element covered at its centre by a windowed sibling or
  // by an earlier element is unreachable even when its edges are clear.
  double x = AbsoluteLeft(e) + e.width / 2;
  double y = AbsoluteTop(e) + e.height / 2;
  return HitTest(form, x, y) == &e;
}

std::vector<std::string> PrintElement(const Element& e) {
  std::vector<std::string> lines;
  auto line = [&](const char* prop, const std::string& value) {
    lines.push_back(fmt::format("{}.{}={}", e.name, prop, value));
  };
  auto num = [](double v) { return fmt::format("{}", v); };
  auto colour = [](Rgb c) { return fmt::format("{},{},{}", c.r, c.g, c.b); };
  // Timers print only Interval and Enabled. Other kinds print Caption (forms, labels and buttons),
  // Visible and the geometry, then colours, FontSize and Picture as the kind has them.
  if (e.kind == Kind::Timer) {
    line("Interval", num(e.interval));
    line("Enabled", e.enabled ? "1" : "0");
    return lines;
  }
  bool hasCaption = e.kind == Kind::Form || e.kind == Kind::Label || e.kind == Kind::Button;
  if (hasCaption) line("Caption", Quote(e.caption));
  line("Visible", e.visible ? "1" : "0");
  line("Left", num(e.left));
  line("Top", num(e.top));
  line("Width", num(e.width));
  line("Height", num(e.height));
  if (e.kind == Kind::Label || e.kind == Kind::Line) line("ForeColor", colour(e.foreColor));
  if (e.kind != Kind::Line) line("BackColor", colour(e.backColor));
  if (e.kind == Kind::Label || e.kind == Kind::Button) line("FontSize", num(e.fontSize));
  // Only the picture's file name is printed, not its path or its size.
  if (e.kind == Kind::PictureBox) line("Picture", Quote(e.picture.name));
  return lines;
}

}  // namespace np
