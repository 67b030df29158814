#include "core/stationery/TextFit.h"

#include "core/fit/FitPolicy.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace {

// The office's layout and Qt's differ by a hair (hinting, rounding to its layout units): a
// line is kept this much narrower than its frame, and the text this much lower.
constexpr double WidthRoom = 0.96;
constexpr double HeightRoom = 0.95;
// Measured at one large size and scaled, so that no size's rounding enters.
constexpr double MeasureSize = 100;

const QFontMetricsF& metricsOf(const StationeryTemplate::TextStyle& style)
{
    static QHash<QString, QFontMetricsF> cache;
    const QString key = QString("%1|%2|%3").arg(style.face).arg(style.italic).arg(style.bold);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // A device of 72 dots an inch: a pixel is a point.
        static QImage device = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.setDotsPerMeterX(2835);
            image.setDotsPerMeterY(2835);
            return image;
        }();
        QFont font(style.face);
        font.setPointSizeF(MeasureSize);
        font.setItalic(style.italic);
        font.setBold(style.bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        it = cache.insert(key, QFontMetricsF(font, &device));
    }
    return *it;
}

// The lines that `text` takes when wrapped at word boundaries to `room` points.
int wrappedLines(const StationeryTemplate::TextStyle& style, double size, const QString& text, double room)
{
    int lines = 1;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && TextFit::width(style, size, longer) > room) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        if (TextFit::width(style, size, line) > room)
            return 1000;  // a word wider than the frame
    }
    return lines;
}

}  // namespace

double TextFit::width(const StationeryTemplate::TextStyle& style, double size, const QString& text)
{
    const QString shown = style.caps ? text.toUpper() : text;
    return metricsOf(style).horizontalAdvance(shown) * size / MeasureSize + style.spacing * shown.size();
}

double TextFit::lineHeight(const StationeryTemplate::TextStyle& style, double size)
{
    return metricsOf(style).height() * size / MeasureSize * style.lineHeight / 100.0;
}

int TextFit::scaleFor(const StationeryTemplate& sheet, const QString& frame, const QMap<QString, QStringList>& lines,
                      Overflow* overflow, const QStringList& wrapping)
{
    const QRect box = sheet.frame(frame);
    const double roomWide = box.width() / 20.0 * WidthRoom;
    const double roomHigh = box.height() / 20.0 * HeightRoom;
    const QList<StationeryTemplate::Slot> slots = sheet.slots(frame);
    for (const int scale : FitPolicy::scales()) {
        double height = 0;
        bool fits = true;
        for (const StationeryTemplate::Slot& slot : slots) {
            const StationeryTemplate::TextStyle style = sheet.style(slot.style);
            const double size = style.size * scale / 100.0;
            const int most = wrapping.contains(slot.token) ? 2 : 1;
            for (const QString& line : lines.value(slot.token)) {
                const int taken = most == 1 ? (width(style, size, line) <= roomWide ? 1 : 1000)
                                            : wrappedLines(style, size, line, roomWide);
                fits = fits && taken <= most;
                height += std::min(taken, most) * lineHeight(style, size) + style.before + style.after;
            }
        }
        if (fits && height <= roomHigh)
            return scale;
    }
    if (overflow) {
        // The first line that is too long even in the smallest type, and how much of it a line
        // holds; a word wider than a whole line can hold less than that.
        *overflow = {};
        for (const StationeryTemplate::Slot& slot : slots) {
            const StationeryTemplate::TextStyle style = sheet.style(slot.style);
            const double size = style.size * FitPolicy::SmallestPercent / 100.0;
            const int most = wrapping.contains(slot.token) ? 2 : 1;
            for (const QString& line : lines.value(slot.token)) {
                if (wrappedLines(style, size, line, roomWide) <= most)
                    continue;
                int fit = int(line.size() * roomWide * most / width(style, size, line));
                for (const QString& word : line.split(' ', Qt::SkipEmptyParts))
                    if (width(style, size, word) > roomWide)
                        fit = std::min(fit, int(word.size() * roomWide / width(style, size, word)));
                *overflow = {slot.token, line, fit};
                return 0;
            }
        }
    }
    return 0;
}
