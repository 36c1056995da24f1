// The form model: every element of the game's one window with the properties the game reads
// and writes. Positions are twips relative to the containing element (15 twips to a pixel).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace np {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour as the game writes it: a component above 255 counts as 255.
constexpr Rgb RGB(int r, int g, int b) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  return {clamp(r), clamp(g), clamp(b)};
}

// A bitmap held by a picture box: the file name it came from and its size in pixels.
// An empty name is no picture.
struct Picture {
  std::string name;
  std::string path;
  int width = 0;
  int height = 0;
  bool empty() const { return name.empty(); }
};

enum class Kind { Form, Label, Button, PictureBox, Shape, Line, Timer };
enum class Align { Left, Center, Right };

inline constexpr double kTwipsPerPixel = 15.0;

struct Element {
  std::string name;        // as the game writes it: "Label12(3)", "PicTitle"
  std::string base;        // "Label12"
  int index = -1;          // index in its control array, -1 when not an array
  Kind kind = Kind::Label;
  Element* parent = nullptr;
  std::vector<Element*> children;  // in the window's element order

  std::string caption;
  bool visible = true;
  double left = 0, top = 0, width = 0, height = 0;
  Rgb foreColor{0, 0, 0};
  Rgb backColor{192, 192, 192};
  std::string fontName;    // empty: the default user-interface font
  double fontSize = 9;
  bool fontBold = false;
  bool fontItalic = false;
  Align alignment = Align::Left;
  bool transparent = false;  // a label with no background fill
  bool graphical = false;    // a button that shows its background colour
  bool autoSize = false;     // a picture box that takes the size of its picture
  Picture picture;
  int interval = 0;          // timers, milliseconds
  bool enabled = true;       // timers

  bool IsContainer() const { return kind == Kind::Form || (kind == Kind::PictureBox && !children.empty()); }
  // Buttons and picture boxes lie above the labels, shapes and lines of their container.
  bool IsWindowed() const { return kind == Kind::Button || kind == Kind::PictureBox; }
};

class Form {
 public:
  Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Every element in the window's order, Form1 first, each container before its children.
  const std::vector<Element*>& All() const { return order_; }
  Element* Find(std::string_view name) const;

  Element* Form1;
  Element* 無意味ボタン;
  Element *Timer1, *Timer2, *Timer3, *Timer4;
  Element* Pictures;
  std::array<Element*, 20> PicStory;
  Element *PicEMP, *PicOPP, *PicSTAR, *PicBoss;
  std::array<Element*, 10> PicENM;
  std::array<Element*, 20> Pics;
  Element* PicTitle;
  Element *Command2, *Command3;
  std::array<Element*, 10> Label12;
  Element* Label11;
  Element* Pic1;
  Element* Command4;
  std::array<Element*, 2> Command1;
  Element *Pic2, *PicM, *VLabel;
  Element* Label13;
  std::array<Element*, 5> Panel;
  Element *Label10, *Label9, *Label7, *Label8, *Label6;
  Element *Shape3, *Shape2;
  std::array<Element*, 6> Label5;
  Element *Label4, *Label3, *Label2;
  std::array<Element*, 20> Label1;
  Element* Line1;

 private:
  Element* Add(Element* parent, Kind kind, std::string base, int index = -1);
  std::deque<Element> store_;
  std::vector<Element*> order_;
};

// Gives a picture box a picture; a box that sizes itself takes the picture's size.
void SetPicture(Element& box, const Picture& picture);

// Position of an element's top-left corner relative to the window's client area.
double AbsoluteLeft(const Element& e);
double AbsoluteTop(const Element& e);

// True when the element and every container around it are visible.
bool Shown(const Element& e);

// The element the mouse reaches at a point of the client area (twips), by the stacking rule:
// hidden elements and the contents of hidden containers are passed over; within a container,
// buttons and picture boxes lie above labels, shapes and lines, and an element earlier in the
// window's order lies above a later one. Shapes, lines and timers never take the mouse.
// Returns nullptr outside every element.
Element* HitTest(const Form& form, double x, double y);

// True when a click at the element's centre reaches the element itself.
bool Reachable(const Form& form, const Element& e);

// One line per property the element has: `Label8.Caption="..."`, `Label8.Visible=1`, ...
std::vector<std::string> PrintElement(const Element& e);

}  // namespace np
