/*
 * Keeps a snapshot of each element's painted properties and compares it with the live form to
 * report the rectangles that need repainting. The constructor snapshots elements in Form::All()
 * order, and Take walks that same order, so looks_[i] belongs to element i only while the form's
 * element list keeps its order and size. Same and LookOf must cover the same properties. A
 * property that is stored but not compared would never trigger a repaint.
 */
#include "core/form_changes.h"

namespace np {

namespace {

// Timers are never painted.
bool Painted(const Element& e) { return e.kind != Kind::Timer && Shown(e); }

}  // namespace

Area AreaOf(const Element& e) { return {AbsoluteLeft(e), AbsoluteTop(e), e.width, e.height}; }

FormChanges::FormChanges(const Form& form) : form_(form) {
  looks_.reserve(form.All().size());
  for (const Element* e : form.All()) looks_.push_back(LookOf(*e, Painted(*e), AreaOf(*e)));
}

std::vector<Area> FormChanges::Take() {
  std::vector<Area> areas;
  const std::vector<Element*>& all = form_.All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Element& e = *all[i];
    const bool shown = Painted(e);
    Look& look = looks_[i];
    // An element hidden both before and now costs no repaint, whatever else about it changed.
    if (!shown && !look.shown) continue;
    const Area area = AreaOf(e);
    if (Same(look, e, shown, area)) continue;
    if (look.shown) areas.push_back(look.area);
    // The new area is added only when it is not the old one already pushed. For example, a caption
    // changed in place yields one area, while a move yields two.
    if (shown && !(look.shown && look.area == area)) areas.push_back(area);
    look = LookOf(e, shown, area);
  }
  return areas;
}

bool FormChanges::Same(const Look& look, const Element& e, bool shown, const Area& area) {
  return look.shown == shown && look.area == area && look.caption == e.caption &&
         look.foreColor == e.foreColor && look.backColor == e.backColor &&
         look.fontName == e.fontName && look.fontSize == e.fontSize &&
         look.fontBold == e.fontBold && look.fontItalic == e.fontItalic &&
         look.alignment == e.alignment && look.transparent == e.transparent &&
         look.graphical == e.graphical && look.picture == e.picture.path;
}

FormChanges::Look FormChanges::LookOf(const Element& e, bool shown, const Area& area) {
  return {shown,         area,        e.caption,     e.foreColor,  e.backColor,
          e.fontName,    e.fontSize,  e.fontBold,    e.fontItalic, e.alignment,
          e.transparent, e.graphical, e.picture.path};
}

}  // namespace np
