#pragma once

#include <QList>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

class Design;

// One sheet of a design's stationery as the program carries it: an envelope's front or flap,
// or four reply cards. A flat ODF document whose text has one paragraph, the sheet, holding
// every frame and shape; the variable text is paragraphs whose whole content is a token
// ("{{address}}"). A document of many sheets is that paragraph once a sheet, each with its
// own text.
class StationeryTemplate {
public:
    // A paragraph style's type, as the template sets it and the fit measures it.
    struct TextStyle {
        QString face;
        double size = 0;  // points
        bool italic = false;
        bool bold = false;
        bool caps = false;
        double spacing = 0;  // letter spacing, points
        double before = 0;   // points
        double after = 0;
        int lineHeight = 100;  // per cent
    };
    // One token paragraph of a frame: its token and style.
    struct Slot {
        QString token;
        QString style;
    };
    // The text of one frame on one sheet: the lines that stand for each token (none removes
    // its paragraph), and the type's scale in per cent.
    struct FrameText {
        QMap<QString, QStringList> lines;
        int scale = 100;
    };
    using Sheet = QMap<QString, FrameText>;  // by frame name; a frame not named keeps no text

    // `kind`: "envelope-a7", "flap-c5", "reply-letter"... Throws a Failure when the program
    // lacks it.
    StationeryTemplate(const Design& design, const QString& kind);

    QSize page() const { return mPage; }  // twips
    QStringList frames() const { return mFrames.keys(); }
    QRect frame(const QString& name) const { return mFrames.value(name); }
    // A sheet of reply cards' cards in reading order, as its cut lines bound them (twips);
    // none on an envelope.
    QList<QRect> cards() const { return mCards; }
    TextStyle style(const QString& name) const { return mStyles.value(name); }
    // The token paragraphs of a frame, top to bottom.
    QList<Slot> slots(const QString& frame) const { return mSlots.value(frame); }

    // The whole document: one sheet a page, in order.
    QByteArray document(const QList<Sheet>& sheets) const;

private:
    QString sheetXml(const Sheet& sheet, int number, QSet<QString>& scaledStyles) const;

    QString mHead;   // up to the end of the automatic styles
    QString mSheet;  // the sheet's paragraph
    QString mTail;
    QSize mPage;
    QMap<QString, QRect> mFrames;
    QList<QRect> mCards;
    QMap<QString, TextStyle> mStyles;
    QMap<QString, QList<Slot>> mSlots;
    // The sheet in order: fixed text, or the token paragraph of a frame.
    struct Piece {
        QString text;
        QString frame;
        Slot slot;
    };
    QList<Piece> mPieces;
};
