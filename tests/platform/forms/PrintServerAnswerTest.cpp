// The print server's answer: a job that the server cannot take is read as refused, and a page
// printed to a file afterwards is not.
#include "platform/forms/PrintServerAnswer.h"
#include "platform/forms/QtPrinting.h"

#include <QFile>
#include <QLabel>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CupsOption;
using SetServer = void (*)(const char* server);
using PrintFile = int (*)(const char* printer, const char* file, const char* title, int options, CupsOption*);

} // namespace

TEST(PrintServerAnswer, AJobTheServerCannotTakeIsReadAsRefused)
{
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto setServer = reinterpret_cast<SetServer>(cups.resolve("cupsSetServer"));
    const auto printFile = reinterpret_cast<PrintFile>(cups.resolve("cupsPrintFile"));
    if (!setServer || !printFile)
        GTEST_SKIP() << "no print server client library";

    QTemporaryDir dir;
    const QByteArray page = dir.filePath("page.pdf").toLocal8Bit();
    QFile file(QString::fromLocal8Bit(page));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
    file.close();

    // A server on a port where nothing listens: the job cannot be handed over.
    setServer("127.0.0.1:1");
    EXPECT_EQ(printFile("Nowhere", page.constData(), "page", 0, nullptr), 0);
    const QString refusal = printServerRefusal();
    setServer(nullptr);
    EXPECT_FALSE(refusal.isEmpty());

    // A page printed to a file afterwards is not taken for a refused job.
    QtPrinting printing;
    printing.printer().setOutputFormat(QPrinter::PdfFormat);
    printing.printer().setOutputFileName(dir.filePath("window.pdf"));
    QLabel window(QStringLiteral("Standings"));
    window.resize(300, 200);
    EXPECT_EQ(printing.printWidget(window, 1), QString());
}
