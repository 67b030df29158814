#pragma once

#include "core/invitation/Paper.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The catalogue of card designs. Each design comes on both papers as a Word 97-2003
// template with the same eight phrases, the same wording and the same paragraph styles,
// two identical cards a sheet; what differs is the artwork, the faces and the layout.
// Classic, the card the program has always made, is the first and the default.
class Design {
public:
    // Where the text of a design's cards may go on one paper, in twips from the page's
    // top-left corner, and the designed type sizes. Worked out from the template by
    // template/designs/card_geometry.py.
    struct Geometry {
        QSize page;
        QRect leftCard;   // the "Left invitation" text frame, as the .doc holds it
        QRect rightCard;  // the "Right invitation" text frame
        QRect leftCut;    // the cut lines: whatever lies inside one is printed on that card
        QRect rightCut;
        int ornamentTop = 0;  // the highest point of the bottom artwork within a frame's width
        double nameSize = 0;  // points, of the "Name" style
        // Points, of the other styles that the fit changes, by the names under which the
        // office finds them in the .doc ("Text Body", "Default Paragraph Style", ...).
        QMap<QString, double> bodySizes;
    };

    static const QList<Design>& all();
    static const Design& classic();
    // The design of a short name, letter case and surrounding blanks ignored; null when
    // no design has that name.
    static const Design* named(const QString& name);
    // The short names, in the catalogue's order.
    static QStringList names();

    // As zozaveved-make --list-designs prints it and the settings key `Design` keeps it:
    // "classic", "botanical", "art-deco", "modern".
    QString name() const { return mName; }
    QString displayName() const { return mDisplayName; }
    QString description() const { return mDescription; }

    // The template for `paper`; throws a Failure when the program lacks it. Classic on US
    // Letter is the template the program has always carried.
    QByteArray templateBytes(Paper paper) const;
    Geometry geometry(Paper paper) const;
    QSizeF pageSize(Paper paper) const { return Papers::pageSize(paper); }

    bool operator==(const Design& other) const { return mName == other.mName; }

private:
    Design(const char* name, const char* displayName, const char* description);
    QString resource(Paper paper, const char* suffix) const;

    QString mName;
    QString mDisplayName;
    QString mDescription;
};
