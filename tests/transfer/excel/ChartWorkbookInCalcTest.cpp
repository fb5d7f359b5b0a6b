// A chart workbook opened by a spreadsheet program without error: converted by LibreOffice
// headless when it is installed, skipped otherwise.
#include "transfer/excel/ExportChartsDriver.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(ChartWorkbookInCalc, OpensAndConvertsWithoutError)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";

    BatterRecord batter;
    batter.playerName = QStringLiteral("Cal Ripken");
    batter.DefText = QStringLiteral("SS-3e10");
    batter.bats = 65280;
    PitcherRecord pitcher;
    pitcher.playerName = QStringLiteral("Mike Boddicker");
    pitcher.pitcherType = QStringLiteral("S");
    std::vector<BatterRecord> batters(16, batter);
    const XlsxWriteResult written
        = xlsxWorkbookBytes({teamChartSheet({"BAL", "1985 Orioles", "Baltimore Orioles"}, batters, {pitcher}, false),
            teamChartSheet({"NYA", "Yankees", "New York Yankees"}, {}, {}, false)});
    ASSERT_TRUE(written.bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("charts.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*written.bytes);
    file.close();

    QProcess calc;
    calc.setProcessChannelMode(QProcess::MergedChannels);
    calc.start(office,
        {QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(QUrl::FullyEncoded),
            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
            QStringLiteral("--outdir"), dir.path(), path});
    ASSERT_TRUE(calc.waitForFinished(180000));
    const QString output = QString::fromLocal8Bit(calc.readAll());
    EXPECT_EQ(calc.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("Error"), Qt::CaseInsensitive)) << output.toStdString();
    QFile csv(dir.filePath(QStringLiteral("charts.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << output.toStdString();
    EXPECT_TRUE(csv.readAll().contains("Baltimore Orioles"));
}

} // namespace
