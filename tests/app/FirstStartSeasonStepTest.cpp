// The season a first start builds: on the splash, active on the menu, a failure that is told once
// without stopping the start, and a build the program was killed during made again at the next.
#include "MainWindowRig.h"
#include "app/frmSplash.h"
#include "league/seasons/SeasonFiles.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace firststartstep {

// A first start: the data folder does not exist yet.
struct FirstStartRig {
    QTemporaryDir documents;
    QString data = documents.filePath("Tarquel Baseball Files");
    FakeServices fakes;
    std::unique_ptr<Program> program = std::make_unique<Program>(FakeServices::make(fakes));
    std::unique_ptr<frmMain> window;

    FirstStartRig()
    {
        qputenv("TARQUEL_DATA_DIR", data.toUtf8());
        window = std::make_unique<frmMain>(*program);
    }
    ~FirstStartRig() { window->close(); }
};

// The caption of the splash that is on screen, if any.
QString splashStatus()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(widget); splash && splash->isVisible())
            return splash->lblStatus->text();
    return QString();
}

bool splashShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<frmSplash*>(widget) && widget->isVisible())
            return true;
    return false;
}

// Counts the splash windows shown, and how often one of them was hidden while the start went on.
class SplashWatch : public QObject {
public:
    SplashWatch() { QApplication::instance()->installEventFilter(this); }
    ~SplashWatch() override { QApplication::instance()->removeEventFilter(this); }
    QSet<const QObject*> shown;
    int hidden = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<frmSplash*>(watched)) {
            if (event->type() == QEvent::Show)
                shown.insert(watched);
            else if (event->type() == QEvent::Hide)
                ++hidden;
        }
        return false;
    }
};

TEST(FirstStartSeasonStep, TheShippedSeasonIsBuiltOnTheSplashAndActiveOnTheMenu)
{
    FirstStartRig rig;
    QString caption;
    const FirstStartBuilder standard = standardFirstStartBuilder();
    rig.window->setFirstStartBuilder([&](Program& program, const SeasonRoadProgress& progress) {
        caption = splashStatus();
        return standard(program, progress);
    });

    SplashWatch splashes;
    ASSERT_TRUE(rig.window->startUp(QSize(1280, 1024)));
    EXPECT_EQ(splashes.shown.size(), 1) << "one splash from the build to the menu";
    EXPECT_EQ(splashes.hidden, 1) << "hidden once, as the menu comes";
    EXPECT_EQ(caption, QString::fromUtf8("Building the 1985 season \u2026"));
    EXPECT_TRUE(rig.fakes.messages->shown.empty()) << rig.fakes.messages->shown[0].text.toStdString();
    EXPECT_EQ(rig.window->lblActiveSeason->text(), "Active Season: 1985 Season");
    EXPECT_TRUE(rig.window->lblActiveSeason->isVisible());
    EXPECT_EQ(rig.program->season.SeasonDb->scalar("SELECT count(*) FROM Schedule").toInt64(), 2103);
    QFile sources(rig.data + "/DATA08/1985 Season/Data sources.txt");
    ASSERT_TRUE(sources.open(QIODevice::ReadOnly));
    const QByteArray text = sources.readAll();
    EXPECT_TRUE(text.contains("CC BY-SA 3.0"));
    EXPECT_TRUE(text.contains("copyrighted by Retrosheet"));
}

// On a slow disk every file the first start writes waits: the splash is up from the start, and
// events run (the splash is drawn) after each file the data folder's build copies or makes and as
// each step of the season's build begins.
TEST(FirstStartSeasonStep, TheSplashIsUpAndDrawnWhileTheFolderAndTheSeasonAreBuilt)
{
    FirstStartRig rig;
    QStringList log; // the season's steps as they begin, and "events" where events ran between them
    const FirstStartBuilder standard = standardFirstStartBuilder();
    rig.window->setFirstStartBuilder([&](Program& program, const SeasonRoadProgress& progress) {
        SeasonRoadProgress watched = progress;
        watched.stepStarted = [&](const QString& caption) {
            log << caption;
            if (progress.stepStarted)
                progress.stepStarted(caption);
        };
        return standard(program, watched);
    });
    const QString partial = rig.data + ".partial";
    const auto filesIn = [](const QString& folder) {
        int files = 0;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++files;
        return files;
    };
    std::vector<int> filesWhenEventsRan;
    bool splashUpThroughout = true;
    QTimer events;
    events.setInterval(0);
    QObject::connect(&events, &QTimer::timeout, [&] {
        if (QFileInfo::exists(partial)) {
            filesWhenEventsRan.push_back(filesIn(partial));
            splashUpThroughout = splashUpThroughout && splashShown();
        }
        if (!log.isEmpty() && log.back() != "events")
            log << "events";
    });
    events.start();

    ASSERT_TRUE(rig.window->startUp(QSize(1280, 1024)));
    ASSERT_FALSE(filesWhenEventsRan.empty()) << "no events ran while the data folder was built";
    EXPECT_TRUE(splashUpThroughout);
    EXPECT_LE(filesWhenEventsRan.front(), 1);
    for (size_t k = 1; k < filesWhenEventsRan.size(); ++k)
        EXPECT_LE(filesWhenEventsRan[k] - filesWhenEventsRan[k - 1], 1) << "between events " << k - 1 << " and " << k;
    EXPECT_GE(filesWhenEventsRan.back(), filesIn(programFolder() + "/datafolder"));
    ASSERT_GE(log.size(), 10) << log.join(", ").toStdString();
    for (qsizetype k = 0; k < log.size(); k += 2)
        ASSERT_EQ(log.value(k + 1), "events") << "after " << log[k].toStdString();
    EXPECT_EQ(rig.window->lblActiveSeason->text(), "Active Season: 1985 Season");
}

TEST(FirstStartSeasonStep, AFailureIsLoggedAndToldOnceAndTheProgramStartsWithoutASeason)
{
    FirstStartRig rig;
    rig.window->setFirstStartBuilder([](Program&, const SeasonRoadProgress&) {
        FirstStartSeasonOutcome failed;
        failed.error = "Importing the clubs: the disk is full";
        return failed;
    });

    ASSERT_TRUE(rig.window->startUp(QSize(1280, 1024)));
    ASSERT_EQ(rig.fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(rig.fakes.messages->shown[0].text.startsWith("The 1985 season could not be built"));
    QFile log(errorLogPath(rig.data));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("the disk is full"));
    EXPECT_FALSE(rig.window->lblActiveSeason->isVisible());
    EXPECT_TRUE(rig.window->isVisible()) << "the menu is shown";
}

// The disk that stopped the build refuses the error log as well: the box says what went wrong
// instead of sending the person to a log that does not hold it.
TEST(FirstStartSeasonStep, AFailureTheLogCannotHoldIsToldInTheBox)
{
    FirstStartRig rig;
    rig.window->setFirstStartBuilder([&](Program&, const SeasonRoadProgress&) {
        EXPECT_TRUE(QDir().mkpath(errorLogPath(rig.data))); // no file can be written there
        FirstStartSeasonOutcome failed;
        failed.error = "Importing the clubs: the disk is full";
        return failed;
    });

    ASSERT_TRUE(rig.window->startUp(QSize(1280, 1024)));
    ASSERT_EQ(rig.fakes.messages->shown.size(), 1u);
    const QString text = rig.fakes.messages->shown[0].text;
    EXPECT_TRUE(text.startsWith("The 1985 season could not be built")) << text.toStdString();
    EXPECT_TRUE(text.contains("Importing the clubs: the disk is full")) << text.toStdString();
    EXPECT_FALSE(text.contains("What went wrong is written in")) << text.toStdString();
    EXPECT_TRUE(rig.window->isVisible()) << "the menu is shown";
}

TEST(FirstStartSeasonStep, OnlyTheStartThatCreatesTheDataFolderBuildsIt)
{
    MainWindowRig rig; // its data folder exists, without a season
    int builds = 0;
    rig.window->setFirstStartBuilder([&](Program&, const SeasonRoadProgress&) {
        ++builds;
        return FirstStartSeasonOutcome{};
    });
    ASSERT_TRUE(rig.start());
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(rig.messages().empty());
    rig.window->close();
}

// A first start killed during its build leaves a data folder that lists no season: the next start
// builds the season, where it started without one and never built it.
TEST(FirstStartSeasonStep, ABuildTheProgramWasKilledDuringIsMadeAtTheNextStart)
{
    QTemporaryDir killed;
    const QString left = killed.filePath("Tarquel Baseball Files");
    {
        FirstStartRig rig;
        const FirstStartBuilder standard = standardFirstStartBuilder();
        rig.window->setFirstStartBuilder([&](Program& program, const SeasonRoadProgress& progress) {
            // The folder as a kill once the build has begun leaves it.
            EXPECT_TRUE(copyFolderTree(rig.data, left).ok());
            return standard(program, progress);
        });
        ASSERT_TRUE(rig.window->startUp(QSize(1280, 1024)));
    }
    ASSERT_TRUE(QFileInfo::exists(left + "/DATA08/ZOLT Common.mdb"));
    {
        auto common = Database::open(left + "/DATA08/ZOLT Common.mdb");
        ASSERT_EQ(common->scalar("SELECT count(*) FROM SeasonsDB").toInt64(), 0);
    }

    FakeServices fakes;
    Program program(FakeServices::make(fakes));
    qputenv("TARQUEL_DATA_DIR", left.toUtf8());
    frmMain window(program);
    int builds = 0;
    const FirstStartBuilder standard = standardFirstStartBuilder();
    window.setFirstStartBuilder([&](Program& started, const SeasonRoadProgress& progress) {
        ++builds;
        return standard(started, progress);
    });
    ASSERT_TRUE(window.startUp(QSize(1280, 1024)));
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(fakes.messages->shown.empty()) << fakes.messages->shown[0].text.toStdString();
    EXPECT_EQ(window.lblActiveSeason->text(), "Active Season: 1985 Season");
    ASSERT_TRUE(program.season.SeasonDb);
    EXPECT_EQ(program.season.SeasonDb->scalar("SELECT count(*) FROM Schedule").toInt64(), 2103);
    window.close();
}

} // namespace firststartstep
