#pragma once

#include <QString>

// What one search-and-replace asks of a document, in the terms of a word processor's Find.
struct Find {
    QString text;
    QString replacement;
    bool forward = true;
    bool wrap = true;  // continue through the rest of the text
    bool format = false;
    bool matchCase = false;
    bool matchWholeWord = false;
};
