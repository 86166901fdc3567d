// Writes board folders of large photos for the start-up benchmark of boards from disk:
//
//   pelunda_make_photos BOARDS-FOLDER COUNT [WIDTHxHEIGHT]
//
// Each folder holds board.jpg, a picture like a camera's (smooth light and fine grain, so that
// it compresses as a photo does, a few MB at 4000 x 3000), and a board.txt of six points.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <cstdio>

namespace {

QImage Photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = static_cast<int>(grain.bounded(48));
            row[x] = qRgb((x * 255 / width + noise) % 256, (y * 255 / height + noise) % 256,
                          ((x + y) / 16 + noise) % 256);
        }
    }
    return image;
}

QByteArray Description(int width, int height) {
    const int d = height / 12;
    const int xs[] = {width / 10,     width * 3 / 10, width / 2,
                      width * 7 / 10, width * 8 / 10, width / 2};
    const int ys[] = {height / 10, height / 10,     height / 10,
                      height / 10, height * 6 / 10, height * 6 / 10};
    QByteArray text = "6\n" + QByteArray::number(d) + "\n\n";
    for (int p = 0; p < 6; ++p)
        text += QByteArray::number(xs[p]) + "\n" + QByteArray::number(ys[p]) + "\n";
    return text + "\n1111\n1110\n0000\n1100\n1000\n";
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BOARDS-FOLDER COUNT [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const int count = QByteArray(argv[2]).toInt();
    int width = 4000, height = 3000;
    if (argc > 3)
        std::sscanf(argv[3], "%dx%d", &width, &height);
    const QImage photo = Photo(width, height);
    for (int i = 0; i < count; ++i) {
        const QString folder = root + QStringLiteral("/Фото %1").arg(i + 1, 2, 10, QChar(u'0'));
        QDir().mkpath(folder);
        // Each picture a little different, as photos are.
        QImage own = photo;
        own.setPixel(i, 0, qRgb(255, 255, 255));
        if (!own.save(folder + QStringLiteral("/board.jpg"), "JPEG", 92))
            return 1;
        QFile description(folder + QStringLiteral("/board.txt"));
        if (!description.open(QIODevice::WriteOnly) ||
            description.write(Description(width, height)) < 0)
            return 1;
    }
    return 0;
}
