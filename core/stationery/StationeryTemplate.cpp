/*
 * Loads a stationery template made of a flat office document and a JSON file of its geometry, and
 * fills it with any number of sheets. The constructor splits the document into a head, one sheet
 * and a tail. It then cuts the sheet into fixed text and token paragraphs, called slots, inside
 * named text frames. document() repeats the sheet once for each Sheet, writing each token's lines
 * as paragraphs. Each shrunken scale gets a derived paragraph style, which is added to the
 * automatic styles.
 */
#include "core/stationery/StationeryTemplate.h"

#include "base/Failure.h"
#include "core/invitation/Design.h"
#include "core/invitation/TemplateResource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString SheetStyle = "text:style-name=\"Sheet\"";
const QString NextSheetStyle = "text:style-name=\"NextSheet\"";

QRect rectangle(const QJsonValue& value)
{
    const QJsonArray r = value.toArray();
    // A rectangle is written as a four-number array: x, y, width, height.
    return QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
}

// A paragraph whose whole content is a token.
const QRegularExpression& slotParagraph()
{
    // The first capture is the paragraph's style and the second is the token between double
    // braces; the paragraph must contain nothing else.
    static const QRegularExpression pattern(R"re(<text:p text:style-name="([^"]+)">\{\{(\w+)\}\}</text:p>)re");
    return pattern;
}

// Each text frame's name and where its text box starts and ends in `xml`.
struct FrameSpan {
    QString name;
    qsizetype start;
    qsizetype end;
};

QList<FrameSpan> textFrames(const QString& xml)
{
    // Only frames that hold a text box are matched; a frame holding a picture is not.
    static const QRegularExpression frame(R"re(<draw:frame [^>]*draw:name="([^"]+)"[^>]*>\s*<draw:text-box)re");
    QList<FrameSpan> spans;
    for (auto it = frame.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        const qsizetype end = xml.indexOf("</draw:text-box>", match.capturedEnd());
        spans.append({match.captured(1), match.capturedStart(), end});
    }
    return spans;
}

QString scaledStyleName(const QString& style, int scale)
{
    // For example, style "Name" at scale 80 becomes "Name_80"; document() later splits it at the
    // last underscore.
    return QString("%1_%2").arg(style).arg(scale);
}

}  // namespace

StationeryTemplate::StationeryTemplate(const Design& design, const QString& kind)
{
    const QString stem = QString("stationery/%1-%2").arg(design.name(), kind);
    const QString text = QString::fromUtf8(TemplateResource::bytes(stem + ".fodt"));
    const qsizetype sheetStart = text.indexOf("<text:p " + SheetStyle);
    // The sheet runs from the first paragraph in style "Sheet" to the document's last paragraph
    // end. The automatic styles must close before the sheet starts.
    const qsizetype sheetEnd = text.lastIndexOf("</text:p>");
    const qsizetype stylesEnd = text.indexOf("</office:automatic-styles>");
    if (sheetStart < 0 || sheetEnd < sheetStart || stylesEnd < 0 || stylesEnd > sheetStart)
        throw Failure(QString("The stationery template %1 has no sheet.").arg(stem));
    mHead = text.left(stylesEnd);
    mTail = text.mid(sheetEnd + 9);
    const QString between = text.mid(stylesEnd, sheetStart - stylesEnd);
    // mHead ends up as everything before the sheet paragraph, which still includes the closing
    // automatic-styles tag that document() inserts before.
    mHead += between;
    // The 9 is the length of "</text:p>", so the sheet includes its closing tag and the tail
    // starts just after it.
    mSheet = text.mid(sheetStart, sheetEnd + 9 - sheetStart);

    const QJsonObject geometry = TemplateResource::json(stem + ".json");
    const QJsonArray page = geometry["page"].toArray();
    mPage = QSize(page[0].toInt(), page[1].toInt());
    const QJsonObject frames = geometry["frames"].toObject();
    for (auto it = frames.begin(); it != frames.end(); ++it)
        mFrames[it.key()] = rectangle(it.value());
    for (const QJsonValue& card : geometry["cards"].toArray())
        mCards.append(rectangle(card));
    const QJsonObject styles = geometry["styles"].toObject();
    for (auto it = styles.begin(); it != styles.end(); ++it) {
        const QJsonObject s = it.value().toObject();
        // Missing numbers read as 0, except the line height, which defaults to 100.
        mStyles[it.key()] = TextStyle{s["face"].toString(), s["size"].toDouble(), s["italic"].toBool(),
                                      s["bold"].toBool(), s["caps"].toBool(), s["spacing"].toDouble(),
                                      s["before"].toDouble(), s["after"].toDouble(), s["line"].toInt(100)};
    }
    // The sheet cut once into its fixed text and its token paragraphs, the places a sheet fills.
    qsizetype done = 0;
    for (const FrameSpan& span : textFrames(mSheet)) {
        const QString box = mSheet.mid(span.start, span.end - span.start);
        for (auto it = slotParagraph().globalMatch(box); it.hasNext();) {
            const auto match = it.next();
            // Pieces alternate: the fixed text since the last slot, then the slot itself. done is
            // an offset in mSheet, so the frame's start is added to offsets found within the box.
            mPieces.append({mSheet.mid(done, span.start + match.capturedStart() - done), {}});
            mPieces.append({{}, span.name, {match.captured(2), match.captured(1)}});
            // mSlots lists each frame's tokens and styles in document order, so a frame's text can
            // be fitted without parsing the XML again.
            mSlots[span.name].append({match.captured(2), match.captured(1)});
            done = span.start + match.capturedEnd();
        }
    }
    // The text after the last slot closes the sheet, so joining every piece's text gives back
    // mSheet.
    mPieces.append({mSheet.mid(done), {}});
}

QString StationeryTemplate::sheetXml(const Sheet& sheet, int number, QSet<QString>& scaledStyles) const
{
    QString xml;
    for (const Piece& piece : mPieces) {
        if (piece.slot.token.isEmpty()) {
            xml += piece.text;
            continue;
        }
        // A frame the Sheet does not name gives a default FrameText, whose tokens have no lines.
        const FrameText text = sheet.value(piece.frame);
        QString style = piece.slot.style;
        // At scale 100 the template's own style is kept, so no style is derived for it.
        if (text.scale != 100) {
            style = scaledStyleName(style, text.scale);
            scaledStyles.insert(style);
        }
        // A token gets one paragraph per line, HTML-escaped. A token with no lines removes its
        // paragraph from the sheet.
        for (const QString& line : text.lines.value(piece.slot.token))
            xml += QString("<text:p text:style-name=\"%1\">%2</text:p>").arg(style, line.toHtmlEscaped());
    }
    // The first sheet keeps the "Sheet" style and its names unchanged.
    if (number > 1) {
        xml.replace(SheetStyle, NextSheetStyle);
        // Every frame and shape needs a name of its own in the document.
        static const QRegularExpression name(R"re(draw:name="([^"]+)")re");
        // Every name gets the sheet number as a suffix: "Addressee" on sheet 2 becomes "Addressee
        // 2".
        xml.replace(name, QString("draw:name=\"\\1 %1\"").arg(number));
    }
    return xml;
}

QByteArray StationeryTemplate::document(const QList<Sheet>& sheets) const
{
    QSet<QString> scaledStyles;
    QString body;
    for (qsizetype s = 0; s < sheets.size(); ++s)
        body += sheetXml(sheets[s], int(s) + 1, scaledStyles);
    // The smaller type of a long name: a style of its own, derived from the template's.
    QString styles;
    for (const QString& scaled : scaledStyles) {
        const qsizetype cut = scaled.lastIndexOf('_');
        const QString parent = scaled.left(cut);
        // The derived size is the parent's size times the scale: a 14-point style at 80 gives
        // 11.20 points.
        const double size = mStyles.value(parent).size * scaled.mid(cut + 1).toInt() / 100.0;
        styles += QString("<style:style style:name=\"%1\" style:family=\"paragraph\" style:parent-style-name=\"%2\">"
                          "<style:text-properties fo:font-size=\"%3pt\"/></style:style>\n")
                      .arg(scaled, parent, QString::number(size, 'f', 2));
    }
    const qsizetype stylesEnd = mHead.indexOf("</office:automatic-styles>");
    // The derived styles go in just before the automatic styles close, and the sheets go where the
    // template's single sheet was.
    return (mHead.left(stylesEnd) + styles + mHead.mid(stylesEnd) + body + mTail).toUtf8();
}
