// The invitation on paper: saved as PDF from the preview window, and printed at true size.
#include "app/Forms.h"
#include "base/ProgramEnd.h"
#include "support/AnsweringMessageBoxes.h"
#include "support/AnsweringSaveDialog.h"
#include "support/PdfReader.h"
#include "support/TestEnvironment.h"
#include "windows/details/Form1.h"
#include "windows/preview/Form2.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

class OnPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnvironment::clearSettings();
        ProgramEnd::reset();
        Form1& details = Forms::form1();
        details.present();
        details.PushButton3->click();
        details.txtBridesName->setText("Zoë d'Arc & Ann $1");
        details.PushButton1->click();
        ASSERT_TRUE(Forms::form2().isVisible()) << boxes.texts().join("\n").toStdString();
        boxes.shown.clear();
    }
    void TearDown() override
    {
        Forms::unloadAll();
        ProgramEnd::reset();
    }
    AnsweringMessageBoxes boxes;
    AnsweringSaveDialog dialog;
};

// Positions, in pixels at `dpi`, of the dashed cut lines of a printed page: the columns and
// rows that hold the most grey dots.
struct CutLines {
    QList<int> columns;  // left and right edge of the left card, then of the right card
    QList<int> rows;     // top and bottom edge
};

CutLines cutLinesOf(const QString& pdf, int dpi)
{
    const QString png = pdf + "-page";
    QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, png});
    const QImage page(png + ".png");
    QList<int> columnDots(page.width()), rowDots(page.height());
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The cut lines are neutral grey; the ornament is amber and the text brown.
            if (qAbs(c.red() - c.blue()) < 12 && c.red() > 100 && c.red() < 200) {
                ++columnDots[x];
                ++rowDots[y];
            }
        }
    // The longest runs of dots lie on the edges: take the strongest lines, apart from each other.
    const auto strongest = [](const QList<int>& dots, int count) {
        QList<int> found;
        QList<int> order(dots.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) { return dots[a] > dots[b]; });
        for (int at : order) {
            if (found.size() == count)
                break;
            if (std::none_of(found.begin(), found.end(), [&](int f) { return qAbs(f - at) < 20; }))
                found.append(at);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    return {strongest(columnDots, 4), strongest(rowDots, 2)};
}

}  // namespace

TEST_F(OnPaper, SaveAsPdfFromTheFilterOrTheTypedName)
{
    const QString folder = TestEnvironment::newFolder("pdf");
    Form2& preview = Forms::form2();
    dialog.answers << folder + "/chosen-filter" << folder + "/typed.PDF" << folder + "/menu";
    dialog.filters << "PDF Files (*.pdf)";
    preview.PushButton6->click();  // the PDF filter chosen, no suffix typed
    preview.PushButton6->click();  // the Word filter left, a name ending in .pdf typed
    preview.mnuSaveAsPdf_Click();  // the context menu offers PDF first
    ASSERT_EQ(dialog.shown.size(), 3);
    EXPECT_EQ(dialog.shown[2].SelectedFilter, "PDF Files (*.pdf)");
    EXPECT_EQ(boxes.texts(), QStringList({"Done.", "Done.", "Done."}));
    for (const QString& name : {"chosen-filter", "typed.PDF", "menu"}) {
        SCOPED_TRACE(name.toStdString());
        const PdfFacts pdf = readPdf(folder + "/" + name);
        EXPECT_EQ(pdf.pages, 1);
        EXPECT_EQ(pdf.pageSizes, QStringList({"792 x 612"}));
        EXPECT_EQ(pdf.notEmbedded, QStringList());
        EXPECT_EQ(pdf.text.count("Zoë d'Arc & Ann $1"), 2) << pdf.text.toStdString();
        EXPECT_EQ(pdf.text.count("Castle By The Sea Estates"), 2);
    }
    // The Word file is saved as before.
    dialog.answers << folder + "/word";
    preview.PushButton6->click();
    QFile word(folder + "/word");
    ASSERT_TRUE(word.open(QIODevice::ReadOnly));
    EXPECT_EQ(word.read(8), QByteArray::fromHex("d0cf11e0a1b11ae1"));
}

TEST_F(OnPaper, PrintsEachCardAtFiveBySevenInchesOnLetterAndA4)
{
    const int dpi = 200;
    for (const QPageSize::PageSizeId size : {QPageSize::Letter, QPageSize::A4}) {
        const QString pdf = TestEnvironment::newFolder("print") + "/printed.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(300);
        printer.setPageSize(QPageSize(size));
        printer.setPageOrientation(QPageLayout::Landscape);
        Forms::form2().PrintTo(printer);
        EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.texts().join("\n").toStdString();

        const CutLines lines = cutLinesOf(pdf, dpi);
        ASSERT_EQ(lines.columns.size(), 4);
        ASSERT_EQ(lines.rows.size(), 2);
        // 5 x 7 inches, within a hundredth of an inch (two dots at 200 per inch).
        EXPECT_NEAR(lines.columns[1] - lines.columns[0], 5 * dpi, 2) << size;
        EXPECT_NEAR(lines.columns[3] - lines.columns[2], 5 * dpi, 2) << size;
        EXPECT_NEAR(lines.rows[1] - lines.rows[0], 7 * dpi, 2) << size;
        // Centred on the sheet.
        const QSizeF sheet = QPageSize(size).size(QPageSize::Inch);
        EXPECT_NEAR(lines.rows[0] + lines.rows[1], sheet.width() * dpi, 4) << size;
        const double pageLeft = (sheet.height() - 11) / 2;
        EXPECT_NEAR(lines.columns[0], (pageLeft + 624 / 1440.0) * dpi, 3) << size;
    }
}

TEST_F(OnPaper, ASheetTooSmallForBothCardsIsSaidAndNothingIsPrinted)
{
    const QString pdf = TestEnvironment::newFolder("small") + "/printed.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    Forms::form2().PrintTo(printer);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("The sheet (8.27 x 5.83 inches) is too small for both cards"))
        << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}
