#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Text of a Word 97-2003 document as an independent reader (catdoc) sees it. catdoc does not
// show letters beyond the Basic Multilingual Plane (emoji, for one).
QString catdocText(const QString& path);

// The document as the office's own converter reads it, written out as flat ODF; empty when
// it cannot be converted. The converter runs as a process of its own (see OfficeConverter).
QString flatOdf(const QString& document);
// The same for several documents, with one run of the converter; their names must differ.
QStringList flatOdfs(const QStringList& documents);

// The text of the body of a document as the office's own converter reads it back: a line a
// paragraph, with its spaces, tabs and line breaks.
QString officeText(const QString& document);
QStringList officeTexts(const QStringList& documents);

// Whether every value is in the saved invitation exactly twice, once on each card. catdoc
// reads every value it can show; when some value has letters catdoc cannot show, the
// office's converter reads the document too, and there every value must be twice as well.
// An empty value has nothing to count and is skipped.
testing::AssertionResult eachValueTwice(const QString& document, const QStringList& values);
