// The about window and its system lines.
#include "ui/controls/ReleaseText.h"
#include "ui/controls/SystemSummary.h"
#include "ui/controls/UrlLabel.h"
#include "ui/controls/aboutdialog.h"

#include "support/FakeServices.h"
#include "support/WindowChecks.h"

#include "program/Program.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(SystemSummary, ProcessorTexts)
{
    // The count matters only for type 586, where 2 and 4 have names of their own and 1 and 8 share
    // the general one. A 486 with 4 processors is still "Intel 486".
    const struct {
        int type;
        int count;
        const char* text;
    } cases[] = {
        {386, 1, "Intel 386"},
        {486, 4, "Intel 486"},
        {586, 2, "Intel Dual Core"},
        {586, 4, "Intel Quad Core"},
        {586, 8, "Intel Pentium class"},
        {586, 1, "Intel Pentium class"},
        {0, 4, "AMD or other type"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(processorText(c.type, c.count), c.text) << c.type << " " << c.count;
    // The architecture name gives the type that processorText takes, so arm64 ends up as "AMD or
    // other type".
    EXPECT_EQ(processorType("x86_64"), 586);
    EXPECT_EQ(processorType("arm64"), 0);
}

TEST(SystemSummary, MemoryAndDiskFigures)
{
    // Unsigned 64-bit from the first factor on, since 8 * gib does not fit in 32 bits.
    const quint64 gib = 1024ull * 1024 * 1024;
    EXPECT_EQ(memoryText(8 * gib), " 8192 megabytes");
    // 2621440 is 2.5 * 1048576 and 3670016 is 3.5 * 1048576: exact halves, which tell rounding to
    // even from rounding up.
    EXPECT_EQ(memoryText(2621440), " 2 megabytes") << "2.5 rounds to the even 2";
    EXPECT_EQ(memoryText(3670016), " 4 megabytes") << "3.5 rounds to 4";
    // The arguments are a number of blocks and the block size: 3 * 1024 * gib / 4096 blocks of
    // 4096 bytes make 3072 gigabytes. Zero blocks of size zero must still give a figure.
    EXPECT_EQ(freeDiskText(3 * 1024 * gib / 4096, 4096), "approximately 3072 gigabytes");
    EXPECT_EQ(freeDiskText(0, 0), "approximately 0 gigabytes");

    // The kB figures come back as bytes, times 1024. Available memory is taken from MemAvailable,
    // not from the smaller MemFree above it.
    const auto [total, available] = memoryFromMeminfo("MemTotal:       16318480 kB\n"
                                                      "MemFree:         1234567 kB\n"
                                                      "MemAvailable:    8388608 kB\n");
    EXPECT_EQ(total, 16318480ull * 1024);
    EXPECT_EQ(available, 8388608ull * 1024);
    // Without a MemTotal line the total is an empty optional, not zero.
    EXPECT_FALSE(memoryFromMeminfo("nothing").first);

    // Here the free space is given in bytes ahead of the block size, not as a block count: 931 *
    // gib reads as 931 gigabytes.
    MachineInfo machine{"x86_64", 4, "Debian GNU/Linux 12 (bookworm)", 8 * gib, 2 * gib, 931 * gib, 4096};
    EXPECT_EQ(systemResourcesText(machine),
        "Intel Quad Core\nDebian GNU/Linux 12 (bookworm)\n 8192 megabytes\n"
        " 2048 megabytes\napproximately 931 gigabytes");
    // An unknown figure leaves its line empty but in place, so the values still stand beside the
    // five titles; index 2 is the physical memory.
    machine.totalMemory.reset();
    machine.availableMemory.reset();
    EXPECT_EQ(systemResourcesText(machine).split('\n')[2], "");
    EXPECT_EQ(systemInformationTitles(),
        "Processor Type:\nOperating System:\nPhysical Memory:\nFree Memory:\nFree Disk Space:");
}

namespace {

// Opens the window over a disabled opener, as a modal window would leave it, so that a test can
// see whether closing enables it again. The fakes are declared before the program because it is
// built from them. The QPointer turns null when the window is deleted, which lets tests check for
// that.
struct AboutWindow : ::testing::Test {
    FakeServices fakes;
    Program program{FakeServices::make(fakes)};
    QWidget opener;
    QPointer<aboutdialog> about;

    void SetUp() override
    {
        program.app.DataPath = QDir::tempPath();
        opener.show();
        opener.setEnabled(false);
        about = new aboutdialog(program, &opener);
        about->show();
    }
    // Deletes a window the test left open while the program and opener still exist; after a test
    // that closed it the pointer is null and this does nothing.
    void TearDown() override { delete about.data(); }
};

} // namespace

TEST_F(AboutWindow, ShowsTheReleaseAndThisComputer)
{
    EXPECT_EQ(about->windowTitle(), "About Tarquel Baseball");
    EXPECT_EQ(about->findChild<QLabel*>("Label2")->text(), "Release 4  - March 9, 2017");
    EXPECT_EQ(QString(ReleaseText), about->Label2->text());
    EXPECT_EQ(about->findChild<QLabel*>("Label5")->text(), "Version '13");
    // These values come from the machine running the test, so only their number, units and widths
    // are checked. The count is asserted first because indexes 2 and 4 are read next.
    const QStringList values = about->findChild<QLabel*>("Lbl_SystemResources")->text().split('\n');
    ASSERT_EQ(values.size(), 5);
    EXPECT_TRUE(values[2].endsWith(" megabytes")) << values[2].toStdString();
    EXPECT_TRUE(values[4].startsWith("approximately ")) << values[4].toStdString();
    const QLabel* resources = about->Lbl_SystemResources;
    // Measured in the label's own font, as a longer processor or system name would not fit its
    // width.
    for (const QString& value : values)
        EXPECT_LE(QFontMetrics(resources->font()).horizontalAdvance(value), resources->width())
            << "shown whole or cut short: " << value.toStdString();
    EXPECT_LE(resources->geometry().right(), about->width());
    EXPECT_EQ(about->size(), QSize(660, 376));
    EXPECT_TRUE(offCentre(*about).isEmpty()) << offCentre(*about).toStdString();

    auto* link = about->findChild<UrlLabel*>("UrlLabel1");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->caption(), "Check for Program Updates");
    // The click must land on the link itself; the fake shell records the address in place of
    // opening a browser.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(fakes.shell->urls, QStringList{ProgramUpdatesPage});
}

TEST_F(AboutWindow, NamesTheShippedDataWithTheirLicences)
{
    auto* sources = about->findChild<QLabel*>("lblDataSources");
    ASSERT_NE(sources, nullptr);
    // True only while the window itself is shown, which SetUp has done.
    EXPECT_TRUE(sources->isVisible());
    for (const char* part : {"Lahman Baseball Database, Copyright (C) Sean Lahman", "Chadwick Baseball Bureau",
             "CC BY-SA 3.0", "obtained free of charge from and is copyrighted by Retrosheet"})
        EXPECT_TRUE(sources->text().contains(part)) << part;
    EXPECT_LE(sources->geometry().bottom(), about->height()) << "inside the window";
}

TEST_F(AboutWindow, TheButtonClosesItAndTheOpenerCanBeUsedAgain)
{
    QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // Runs what the click left pending, so that a deletion put off to the event loop has happened
    // before the pointer is read.
    QApplication::processEvents();
    EXPECT_TRUE(about.isNull()) << "closing deletes the window";
    EXPECT_TRUE(opener.isEnabled());
}

TEST_F(AboutWindow, EscAndTheCloseBoxCloseItToo)
{
    QTest::keyClick(about, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(opener.isEnabled());

    // The first close enabled the opener, so it is disabled again; otherwise the last check would
    // hold without the second window doing anything.
    opener.setEnabled(false);
    about = new aboutdialog(program, &opener);
    about->show();
    // Calling close() sends the same close event as the title bar's box.
    about->close();
    QApplication::processEvents();
    EXPECT_TRUE(about.isNull());
    EXPECT_TRUE(opener.isEnabled());
}
