// The real printer, printing a window's image into a PDF file in the orientation asked.
#include "platform/forms/QtPrinting.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sends the printer's output into a file, so printWidget needs no real print queue. The format is
// set by hand because the failure test also passes a bare directory, which has no .pdf ending to
// choose the format by.
void printIntoPdf(QtPrinting& printing, const QString& path)
{
    printing.printer().setOutputFormat(QPrinter::PdfFormat);
    printing.printer().setOutputFileName(path);
}

} // namespace

TEST(QtPrinting, AWindowsImageGoesOnALandscapePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QtPrinting printing;
    printIntoPdf(printing, path);
    printing.setOrientation(PageOrientation::Landscape);
    EXPECT_EQ(printing.orientation(), PageOrientation::Landscape);

    QLabel window(QStringLiteral("Standings"));
    window.resize(600, 400);
    EXPECT_EQ(printing.printWidget(window, 0.5), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the pattern below can search the file
    // although it also holds binary data.
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const auto box = QRegularExpression(R"(/MediaBox \[\s*0 0 ([\d.]+) ([\d.]+)\s*\])").match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "wider than high";

    // A window without any area must give a failure text. An empty string is printWidget's sign of
    // success, so it must not come back here.
    QWidget empty;
    empty.resize(0, 0);
    EXPECT_FALSE(printing.printWidget(empty, 1).isEmpty());
}

TEST(QtPrinting, AFileThatCannotBeWrittenIsNamedInTheFailure)
{
    QTemporaryDir dir;
    QLabel window(QStringLiteral("Standings"));
    window.resize(600, 400);
    // Two ways for the file to fail: its folder does not exist, or the path is itself a folder. A
    // fresh printer for each path keeps the first failure out of the second.
    for (const QString& path : {dir.filePath("missing/page.pdf"), dir.path()}) {
        QtPrinting printing;
        printIntoPdf(printing, path);
        const QString failure = printing.printWidget(window, 1);
        EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path))) << qPrintable(failure);
    }
}

TEST(QtPrinting, AWindowGoesOnThePageAsAnImageOfAFewDotsToAPixel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QtPrinting printing;
    printIntoPdf(printing, path);
    printing.printer().setPageSize(QPageSize(QPageSize::A3));
    printing.setOrientation(PageOrientation::Landscape);

    QLabel window(QStringLiteral("Standings"));
    window.resize(1000, 750);
    ASSERT_EQ(printing.printWidget(window, 1), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    // The blank after Width keeps the pattern off a font's /Widths entry. With a window 1000
    // pixels wide, the bounds below allow one to four dots a pixel.
    const auto width = QRegularExpression(R"(/Width (\d+))").match(pdf);
    ASSERT_TRUE(width.hasMatch());
    // At the printer's own 1200 dots an inch the image of one A3 page is some 19000 pixels wide.
    EXPECT_GE(width.captured(1).toInt(), 1000);
    EXPECT_LE(width.captured(1).toInt(), 4000);
}
