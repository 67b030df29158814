#include "core/invitation/NameLines.h"

#include <QStringList>
#include <algorithm>

namespace {

bool isHyphen(QChar c)
{
    return c == QChar('-') || c == QChar(0x2010);
}

// A place where a line may end: the text before it, the text after it, and their widths.
struct Candidate {
    int end;    // of the first line, in the name
    int start;  // of the second line
    int before;
    int after;
};

}  // namespace

QStringList NameLines::words(const QString& name)
{
    return name.split(QChar(' '), Qt::SkipEmptyParts);
}

NameLines::NameLines(const QString& name, const QList<int>& wordWidths, int spaceWidth) : mName(name)
{
    const QStringList words = NameLines::words(name);
    // Where each word starts in the name, and its width.
    QList<int> starts;
    for (int at = 0; at < name.size();) {
        while (at < name.size() && name[at] == QChar(' '))
            ++at;
        if (at < name.size())
            starts.append(at);
        while (at < name.size() && name[at] != QChar(' '))
            ++at;
    }
    const int count = int(std::min(starts.size(), wordWidths.size()));
    for (int i = 0; i < count; ++i)
        mOneLine += wordWidths[i] + (i > 0 ? spaceWidth : 0);
    mTwoLines = mOneLine;

    QList<Candidate> candidates;
    int before = 0;
    for (int i = 0; i < count; ++i) {
        const QString& word = words[i];
        const int width = wordWidths[i];
        // A double-barrelled word breaks after its hyphens; its parts are taken as wide as
        // their share of its letters.
        int pieceStart = 0;
        for (int c = 0; c < word.size(); ++c) {
            if (!isHyphen(word[c]) || c == 0 || c + 1 >= word.size())
                continue;
            const int upTo = width * (c + 1) / int(word.size());
            const int pieceWidth = width * (c + 1 - pieceStart) / int(word.size());
            if (pieceWidth > mWidestPiece) {
                mWidestPiece = pieceWidth;
                mWidestPieceLength = c + 1 - pieceStart;
            }
            pieceStart = c + 1;
            candidates.append({starts[i] + c + 1, starts[i] + c + 1, before + upTo, mOneLine - before - upTo});
        }
        const int lastPiece = width * (int(word.size()) - pieceStart) / int(word.size());
        if (lastPiece > mWidestPiece) {
            mWidestPiece = lastPiece;
            mWidestPieceLength = int(word.size()) - pieceStart;
        }
        before += width;
        if (i + 1 < count) {
            candidates.append({starts[i] + int(word.size()), starts[i + 1], before, mOneLine - before - spaceWidth});
            before += spaceWidth;
        }
    }
    for (const Candidate& candidate : candidates) {
        const int longer = std::max(candidate.before, candidate.after);
        if (longer < mTwoLines) {
            mTwoLines = longer;
            mBreak = candidate.end;
            mSecondStart = candidate.start;
        }
    }
}
