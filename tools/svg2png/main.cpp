// svg2png IN.svg OUT.png SIZE
//
// Renders an SVG picture onto a transparent SIZE x SIZE square, keeping its aspect ratio and
// centring it, and writes it as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: svg2png IN.svg OUT.png SIZE\n", stderr);
    return 2;
  }
  // No window is opened: the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int size = std::atoi(argv[3]);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid() || size <= 0) {
    std::fprintf(stderr, "svg2png: cannot render %s at %s\n", argv[1], argv[3]);
    return 1;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSizeF drawn = svg.defaultSize();
  drawn.scale(size, size, Qt::KeepAspectRatio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF corner((size - drawn.width()) / 2, (size - drawn.height()) / 2);
  svg.render(&painter, QRectF(corner, drawn));
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "svg2png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
