#include "app/caption_layout.h"

#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/fonts.h"

namespace np {

namespace {

// How far the lines may move together, as a share of the font's line height, and how far the
// font may shrink, as a share of its size, before a caption is left to overflow its box.
constexpr double kTightestSpacing = 0.8;
constexpr double kSmallestFont = 0.6;
constexpr double kSpacingStep = 0.25;

// A caption as the game writes it: CR (or CR LF, or LF) starts a new line.
QString CaptionText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QChar(u'\r'), QChar::LineSeparator);
  text.replace(QChar(u'\n'), QChar::LineSeparator);
  return text;
}

QRectF Ink(const QGlyphRun& run) {
  QRectF ink;
  const QRawFont font = run.rawFont();
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i]);
    if (!glyph.isEmpty()) ink = ink.isNull() ? glyph : ink.united(glyph);
  }
  return ink;
}

QRectF Ink(const QList<QGlyphRun>& runs) {
  QRectF ink;
  for (const QGlyphRun& run : runs) {
    const QRectF r = Ink(run);
    if (!r.isNull()) ink = ink.isNull() ? r : ink.united(r);
  }
  return ink;
}

// The caption's lines in one font size, wrapped to the box's width, each line's ink measured
// with the line at the top.
struct Lines {
  QTextLayout layout;
  double lineHeight = 0;
  std::vector<std::optional<QRectF>> ink;  // none for an empty line

  Lines(const QString& text, const QFont& font, Qt::Alignment horizontal, double width)
      : layout(text, font) {
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, 0));
      lineHeight = std::max(lineHeight, line.height());
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QRectF r = Ink(layout.lineAt(i).glyphRuns());
      ink.push_back(r.isNull() ? std::nullopt : std::optional<QRectF>(r));
    }
  }

  // The ink of all lines with `spacing` between the tops of lines.
  QRectF InkAt(double spacing) const {
    QRectF all;
    for (std::size_t i = 0; i < ink.size(); ++i) {
      if (!ink[i]) continue;
      const QRectF r = ink[i]->translated(0, static_cast<double>(i) * spacing);
      all = all.isNull() ? r : all.united(r);
    }
    return all;
  }

  // Puts the lines `spacing` apart, the first line's top-left corner at `left`, `top`.
  void Place(double spacing, double left, double top) {
    for (int i = 0; i < layout.lineCount(); ++i)
      layout.lineAt(i).setPosition(QPointF(left, top + i * spacing));
  }
};

bool Inside(const QRectF& ink, double width, double height) {
  constexpr double kSlack = 1e-6;
  return ink.left() >= -kSlack && ink.top() >= -kSlack && ink.right() <= width + kSlack &&
         ink.bottom() <= height + kSlack;
}

}  // namespace

CaptionLayout LayOutCaption(const Element& e, const CaptionStyle& style, Language language) {
  CaptionLayout result;
  const double box = e.width / kTwipsPerPixel;
  const double width = box - style.indent;  // the lines' width
  const double height = e.height / kTwipsPerPixel;
  if (e.caption.empty() || width <= 0 || height <= 0) return result;
  const QString text = CaptionText(e.caption);
  QFont font = FormFont(e, language);
  const int natural = font.pixelSize();
  const int smallest = std::max(1, static_cast<int>(std::ceil(natural * kSmallestFont)));
  for (int size = natural; size >= smallest; --size) {
    font.setPixelSize(size);
    Lines lines(text, font, style.horizontal, width);
    const int count = lines.layout.lineCount();
    // Closer lines first, from the font's own spacing down to the tightest.
    double spacing = lines.lineHeight;
    const double tightest = count > 1 ? lines.lineHeight * kTightestSpacing : spacing;
    QRectF ink = lines.InkAt(spacing);
    while (!ink.isNull() && ink.height() > height && spacing - kSpacingStep >= tightest) {
      spacing -= kSpacingStep;
      ink = lines.InkAt(spacing);
    }
    const bool last = size == smallest;
    constexpr double kSlack = 1e-6;
    if (!ink.isNull() && (ink.width() > box + kSlack || ink.height() > height + kSlack) && !last)
      continue;
    // Lines from the top (or the block of line boxes centred) and from the indent, then moved
    // as little as it takes to bring the ink inside: a glyph's overhang (a T, a V, an italic
    // letter) may reach past the line's ends.
    const double block = (count - 1) * spacing + lines.lineHeight;
    double top = style.placement == Placement::Middle ? (height - block) / 2 : 0;
    double left = style.indent;
    if (!ink.isNull()) {
      if (top + ink.bottom() > height) top = height - ink.bottom();
      if (top + ink.top() < 0) top = -ink.top();
      if (left + ink.right() > box) left = box - ink.right();
      if (left + ink.left() < 0) left = -ink.left();
    }
    lines.Place(spacing, left, top);
    const QList<QGlyphRun> runs = lines.layout.glyphRuns();
    result.runs.assign(runs.begin(), runs.end());
    result.ink = Ink(runs);
    result.overflows = !result.ink.isNull() && !Inside(result.ink, box, height);
    return result;
  }
  return result;
}

const CaptionLayout& CaptionLayouts::For(const Element& e, const CaptionStyle& style,
                                         Language language) {
  Slot& s = slots_[&e];
  if (s.caption != e.caption || s.fontName != e.fontName || s.fontSize != e.fontSize ||
      s.fontBold != e.fontBold || s.fontItalic != e.fontItalic || s.width != e.width ||
      s.height != e.height || !(s.style == style) || s.language != language) {
    s = Slot{e.caption,   e.fontName,   e.fontSize, e.width,
             e.height,    e.fontBold,   e.fontItalic, style,
             language,    LayOutCaption(e, style, language)};
  }
  return s.layout;
}

}  // namespace np
