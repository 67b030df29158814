#pragma once

#include <QList>
#include <QString>

// A name as the cards can set it: on one line, or on two broken between words (after a
// hyphen too, so double-barrelled names break there; never inside a word). Widths are in
// twips at the size at which the words were measured, and scale with the type.
class NameLines {
public:
    // `wordWidths`: one width for each of the name's words (see words()); `spaceWidth`: the
    // width of the blank between two words.
    NameLines(const QString& name, const QList<int>& wordWidths, int spaceWidth);

    // The name's words: what lies between its blanks.
    static QStringList words(const QString& name);

    const QString& name() const { return mName; }
    int oneLine() const { return mOneLine; }
    // The longer line of the most even break between two lines; oneLine() when the name
    // cannot be broken.
    int twoLines() const { return mTwoLines; }
    // The widest part that no break can divide: a word, or the part of a double-barrelled
    // word up to or after a hyphen.
    int widestPiece() const { return mWidestPiece; }
    int widestPieceLength() const { return mWidestPieceLength; }
    bool breakable() const { return mBreak > 0; }

    // The two lines of the most even break, as the name's own text: the first line, what lies
    // between the lines (the blanks, or nothing after a hyphen), and the second line.
    QString firstLine() const { return mName.left(mBreak); }
    QString between() const { return mName.mid(mBreak, mSecondStart - mBreak); }
    QString secondLine() const { return mName.mid(mSecondStart); }

private:
    QString mName;
    int mOneLine = 0;
    int mTwoLines = 0;
    int mWidestPiece = 0;
    int mWidestPieceLength = 0;
    int mBreak = 0;        // where the first line ends
    int mSecondStart = 0;  // where the second line starts
};
