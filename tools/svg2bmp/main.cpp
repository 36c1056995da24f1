// svg2bmp IN.svg OUT.bmp [WIDTHxHEIGHT] [--2x OUT@2x.png]
//
// Renders an SVG picture onto an opaque black background and writes it as an
// uncompressed 24-bit bottom-up BMP, the only picture format the game loads.
// Without a size argument the picture keeps the size its SVG declares.
// With --2x it also renders the picture at twice the width and height, same
// framing, as a 24-bit PNG: the window draws that one on large screens.

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void putLe16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<std::uint8_t>(v & 0xff);
    out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

void putLe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

// Qt's BMP writer picks its own bit depth, so the file is laid out by hand:
// 14-byte file header, 40-byte info header, then BGR rows from the bottom up,
// each padded to a multiple of four bytes.
bool writeBmp24(const QImage& src, const std::string& path)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB888);
    const int w = img.width();
    const int h = img.height();
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> out(54 + pixelBytes, 0);

    out[0] = 'B';
    out[1] = 'M';
    putLe32(out, 2, 54 + pixelBytes);
    putLe32(out, 10, 54);
    putLe32(out, 14, 40);
    putLe32(out, 18, static_cast<std::uint32_t>(w));
    putLe32(out, 22, static_cast<std::uint32_t>(h));
    putLe16(out, 26, 1);
    putLe16(out, 28, 24);
    putLe32(out, 30, 0); // BI_RGB, no compression
    putLe32(out, 34, pixelBytes);
    putLe32(out, 38, 2835); // 72 dpi
    putLe32(out, 42, 2835);

    for (int y = 0; y < h; ++y) {
        const uchar* line = img.constScanLine(y);
        std::uint8_t* dst = out.data() + 54 + static_cast<std::size_t>(h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = line[3 * x + 2];
            dst[3 * x + 1] = line[3 * x + 1];
            dst[3 * x + 2] = line[3 * x];
        }
    }

    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

// Build logs should show SVG problems, not the note about a missing runtime
// directory that every headless run prints.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtDebugMsg || msg.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    std::fprintf(stderr, "svg2bmp: %s\n", qPrintable(msg));
}

bool parseSize(const QString& text, QSize& size)
{
    static const QRegularExpression re(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return size.width() > 0 && size.height() > 0 && size.width() <= 8192 && size.height() <= 8192;
}

QImage render(QSvgRenderer& renderer, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, size.width(), size.height()));
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args(argv, argv + argc);
    const char* sharp = nullptr;
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        if (std::string(*it) == "--2x" && it + 1 != args.end()) {
            sharp = *(it + 1);
            args.erase(it, it + 2);
            break;
        }
    }
    argc = static_cast<int>(args.size());
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: svg2bmp IN.svg OUT.bmp [WIDTHxHEIGHT] [--2x OUT@2x.png]\n");
        return 2;
    }
    argv = args.data();
    // Runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);

    const QString in = QString::fromLocal8Bit(argv[1]);
    const std::string out = argv[2];

    QSize size;
    if (argc == 4 && !parseSize(QString::fromLocal8Bit(argv[3]), size)) {
        std::fprintf(stderr, "svg2bmp: bad size '%s', expected WIDTHxHEIGHT\n", argv[3]);
        return 2;
    }

    QSvgRenderer renderer(in);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2bmp: cannot read SVG '%s'\n", argv[1]);
        return 1;
    }
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty()) {
        std::fprintf(stderr, "svg2bmp: '%s' declares no size; give WIDTHxHEIGHT\n", argv[1]);
        return 1;
    }

    if (!writeBmp24(render(renderer, size), out)) {
        std::fprintf(stderr, "svg2bmp: cannot write '%s'\n", argv[2]);
        return 1;
    }
    if (sharp) {
        const QImage twice = render(renderer, size * 2).convertToFormat(QImage::Format_RGB888);
        if (!twice.save(QString::fromLocal8Bit(sharp), "PNG")) {
            std::fprintf(stderr, "svg2bmp: cannot write '%s'\n", sharp);
            return 1;
        }
    }
    return 0;
}
