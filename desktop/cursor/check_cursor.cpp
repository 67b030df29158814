// check-cursor: tells whether a cursor file is one that the program can show, read the way
// the program reads it: Qt's "CUR" image reader, and the hot spot from bytes 10 to 13.
//
// Usage: check-cursor FILE.CUR WIDTH HEIGHT HOT_X HOT_Y
// Exit status 0 when the file loads with that size and hot spot, 1 otherwise.
#include <QByteArray>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QtEndian>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Reading an image needs no display: the check runs headless.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 6) {
        std::fprintf(stderr, "Usage: check-cursor FILE.CUR WIDTH HEIGHT HOT_X HOT_Y\n");
        return 1;
    }
    const QString path = arguments[1];
    const int width = arguments[2].toInt(), height = arguments[3].toInt();
    const int wantedX = arguments[4].toInt(), wantedY = arguments[5].toInt();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    QImage image;
    if (bytes.size() < 22 || !image.loadFromData(bytes, "CUR")) {
        std::fprintf(stderr, "Qt cannot read %s as a cursor\n", qPrintable(path));
        return 1;
    }
    const int hotX = qFromLittleEndian<quint16>(bytes.constData() + 10);
    const int hotY = qFromLittleEndian<quint16>(bytes.constData() + 12);
    bool good = true;
    if (image.width() != width || image.height() != height) {
        std::fprintf(stderr, "%s is %d x %d, not %d x %d\n", qPrintable(path), image.width(),
                     image.height(), width, height);
        good = false;
    }
    if (hotX != wantedX || hotY != wantedY) {
        std::fprintf(stderr, "%s has its hot spot at %d,%d, not %d,%d\n", qPrintable(path), hotX,
                     hotY, wantedX, wantedY);
        good = false;
    }
    // The hot spot is on the hand, not on a see-through pixel, and the corners are see-through.
    if (good && qAlpha(image.pixel(hotX, hotY)) != 255) {
        std::fprintf(stderr, "%s: the hot spot is on a see-through pixel\n", qPrintable(path));
        good = false;
    }
    if (good && (qAlpha(image.pixel(0, 0)) != 0 || qAlpha(image.pixel(width - 1, 0)) != 0)) {
        std::fprintf(stderr, "%s: the corners should be see-through\n", qPrintable(path));
        good = false;
    }
    if (good)
        std::printf("%s: %d x %d, hot spot %d,%d\n", qPrintable(path), width, height, hotX, hotY);
    return good ? 0 : 1;
}
