/*
 * Checks the invitation template that CardStyle produces, first as raw bytes and then through the
 * shared office. The raw checks are the compound-file signature, a Word stream whose byte at 0x0A
 * has its low bit set, and each sample phrase twice. The office checks open the template, replace
 * every phrase with "X", save it as Word 97 and count the shapes in its flat ODF export.
 */
#include "base/Files.h"
#include "core/engine/OfficeDocument.h"
#include "core/invitation/CardStyle.h"
#include "core/invitation/PlaceholderTable.h"
#include "support/SharedOffice.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The Word document stream of a .doc starts on a sector boundary with the FIB's magic number.
qsizetype wordDocumentStream(const QByteArray& doc)
{
    // Checks each 512-byte boundary after the first, so 0 is never returned. The bound at + 16
    // keeps the two magic bytes and the flag byte at 0x0A inside the array. When no boundary
    // matches, -1 comes back and the ASSERT_GT below fails.
    for (qsizetype at = 512; at + 16 < doc.size(); at += 512)
        if (uchar(doc[at]) == 0xEC && uchar(doc[at + 1]) == 0xA5)
            return at;
    return -1;
}

}  // namespace

TEST(InvitationTemplate, IsAWord97TemplateWithTheSamplePhrasesTwice)
{
    const QByteArray doc = CardStyle().templateBytes();
    ASSERT_TRUE(doc.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));
    const qsizetype fib = wordDocumentStream(doc);
    ASSERT_GT(fib, 0);
    EXPECT_TRUE(doc[fib + 0x0A] & 1) << "template flag";

    const QString path = TestEnvironment::newFolder("template") + "/template.doc";
    Files::WriteBytesToFile(doc, path);
    const QString text = catdocText(path);
    // Two of each because the sheet holds two cards. The phrases use the typographic apostrophe
    // (’), which must match exactly.
    for (const QString& line : {"Mr. & Mrs. Bride’s Parents", "Bride’s Name", "Groom’s Name",
                                "Mr. & Mrs. Groom’s Parents", "Saturday the Twenty-First of June",
                                "Two thousand and [Year]", "Eleven O’clock in the morning",
                                "At Location City, State. ", "Reception to Follow"})
        EXPECT_EQ(text.count(line), 2) << line.toStdString();
    // The cutting instruction belongs to the sheet, not to a card, so it appears once.
    EXPECT_EQ(text.count("Cut along dotted line (US Size  5x7 inches)"), 1);
}

TEST(InvitationTemplate, FilledDocumentKeepsThreeTextBoxesTwoRectanglesAndTwoGroups)
{
    const QString folder = TestEnvironment::newFolder("shapes");
    Files::WriteBytesToFile(CardStyle().templateBytes(), folder + "/template.doc");
    auto document = sharedOffice().open(folder + "/template.doc");
    // After every phrase becomes "X", the counts below show that replacing text leaves the text
    // boxes, rectangles and groups in place.
    for (const QString& phrase : PlaceholderTable::phrases())
        document->replaceAll(PlaceholderTable::find(phrase, "X"));
    document->saveAs(folder + "/filled.doc", OfficeDocument::Format::Word97);
    document.reset();

    const QString odf = flatOdf(folder + "/filled.doc");
    ASSERT_FALSE(odf.isEmpty());
    EXPECT_EQ(odf.count("<draw:text-box"), 3);
    // Word's rectangles and freeforms come back as custom shapes.
    EXPECT_EQ(odf.count("draw:type=\"rectangle\""), 2);
    EXPECT_EQ(odf.count("<draw:g "), 2);
    EXPECT_GE(odf.count("draw:type=\"non-primitive\""), 4);
    EXPECT_TRUE(odf.contains("style:print-orientation=\"landscape\""));
    // Either unit is accepted because the export may state the width as 11in or as its equal,
    // 27.94cm (11 × 2.54).
    EXPECT_TRUE(odf.contains("fo:page-width=\"11in\"") || odf.contains("fo:page-width=\"27.94cm\""));
}
