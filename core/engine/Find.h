#pragma once

#include <QString>

// What one search asks of a document, in the terms of a word processor's Find.
struct Find {
    enum class Action {
        ReplaceAll,  // every occurrence replaced by `replacement`
        FindAll,     // every occurrence selected, and reported with the rectangles of its lines
    };
    enum class Match {
        PlainText,
        RegularExpression,
        ParagraphStyle,  // `text` names a paragraph style; its paragraphs are found
    };

    QString text;
    QString replacement;
    Action action = Action::ReplaceAll;
    Match match = Match::PlainText;
    bool forward = true;
    bool format = false;
    bool matchCase = false;
    bool matchWholeWord = false;
};
