// make-icon: draws the program's icon (a sun over two waves on a green tile)
// at any size, so that every size of the installed icon theme is drawn sharp
// rather than scaled from one picture.
//   make-icon SIZE OUT.png
//   make-icon --ico OUT.ico     the Windows icon: 16 to 256 pixels in one file

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtEndian>

#include <cmath>

namespace {

// One wave across the tile, in the 256-unit design grid: half a sine period
// of 80 units between its crest and its trough.
QPainterPath wave(qreal lift)
{
    QPainterPath path;
    for (int step = 0; step <= 174; ++step) {
        const qreal x = 40 + step;
        const qreal y = 171.5 + lift - 22.5 * std::sin(M_PI * (x - 48) / 80);
        if (step == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    return path;
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    QLinearGradient tile(0, 8, 0, 248);
    tile.setColorAt(0, QColor(0x3a, 0x89, 0x73));
    tile.setColorAt(1, QColor(0x25, 0x5c, 0x4d));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xf3, 0xc9, 0x69), 14));
    painter.drawEllipse(QPointF(127.5, 97.5), 37.5, 37.5);

    painter.setPen(QPen(QColor(0x9d, 0xd9, 0xc3), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave(34));
    painter.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave(0));
    painter.end();
    return image;
}

} // namespace

// An icon file of PNG images, one a size, as Windows reads it since Vista.
bool writeIco(const QString &path)
{
    const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
    QList<QByteArray> images;
    for (int size : sizes) {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!drawIcon(size).save(&png, "PNG"))
            return false;
        images.append(png.data());
    }
    QByteArray file;
    auto put16 = [&file](quint16 value) { file.append(char(value & 0xff)).append(char(value >> 8)); };
    auto put32 = [&](quint32 value) {
        put16(quint16(value & 0xffff));
        put16(quint16(value >> 16));
    };
    put16(0);
    put16(1);
    put16(quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        file.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size)); // 0 is 256
        file.append(char(0)).append(char(0));                                           // no palette
        put16(1);
        put16(32);
        put32(quint32(images.at(i).size()));
        put32(offset);
        offset += quint32(images.at(i).size());
    }
    for (const QByteArray &image : std::as_const(images))
        file.append(image);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--ico")) {
        if (writeIco(args.at(2)))
            return 0;
        QTextStream(stderr) << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    bool ok = false;
    const int size = args.value(1).toInt(&ok);
    if (args.size() != 3 || !ok || size < 8 || size > 4096) {
        QTextStream(stderr) << "usage: make-icon SIZE OUT.png | make-icon --ico OUT.ico\n";
        return 2;
    }
    if (!drawIcon(size).save(args.at(2), "PNG")) {
        QTextStream(stderr) << "cannot write " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
