// The main window over a data folder with an active season, and helpers that drive the Lahman
// import's windows from the menu's file choice to the finished season.
#pragma once

#include "../LahmanTestSupport.h"
#include "../import/RecordingGenerators.h"
#include "app/MainWindowRig.h"

#include "platform/forms/CommandButton.h"
#include "transfer/lahman/windows/LahmanWizard.h"
#include "transfer/lahman/windows/TeamDragList.h"
#include "transfer/lahman/windows/frmLahmanImport2.h"
#include "transfer/lahman/windows/frmLahmanImport3.h"
#include "transfer/lahman/windows/frmLahmanImport4.h"
#include "transfer/lahman/windows/frmLahmanImport5.h"
#include "transfer/lahman/windows/frmLahmanImportDupeID.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// Generators that leave what they were asked in the test's list when the finish drops them.
class KeptGenerators : public RecordingGenerators {
public:
    KeptGenerators(QStringList& kept, const QStringList& problems, const QString& failing = {})
        : kept_(kept)
    {
        problemsToReport = problems;
        failingStep = failing;
    }
    ~KeptGenerators() override { kept_ << calls; }

private:
    QStringList& kept_;
};

class WizardTest : public ::testing::Test, public MainWindowRig {
protected:
    static constexpr char ActiveSeason[] = "Old Season";

    WizardTest()
    {
        folder.addSeason(ActiveSeason, true);
        EXPECT_TRUE(start());
    }
    ~WizardTest() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> windows;
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != window.get())
                windows << shown;
        for (const auto& shown : windows)
            delete shown.data();
    }

    // The finish runs on recording generators instead of the program's.
    void recordGenerators()
    {
        window->setWindowFactory(QStringLiteral("frmLahmanImport2"), [this](Program& program) {
            return startLahmanImport(program, [this] {
                return std::make_unique<KeptGenerators>(generatorCalls, generatorProblems, failingGenerator);
            });
        });
    }

    // The menu's "Create Season from Lahman Database" with this file chosen.
    void chooseLahmanFile(const QString& path)
    {
        fakes.files->choices.push_back(path);
        window->runCommand(MenuGrid::Charts, 0);
    }

    // The import's window of that name, when it is shown.
    template <typename Window> Window* shown(const char* name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String(name) && widget->isVisible())
                return qobject_cast<Window*>(widget);
        return nullptr;
    }
    // Any of the import's windows still shown.
    QStringList importWindowsShown()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList names;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName().startsWith(QLatin1String("frmLahman")))
                names << widget->objectName();
        return names;
    }

    // Presses on a line and lets the button go over the other list. The release goes to the
    // list that was pressed, which holds the mouse.
    void drag(TeamDragList* from, int row, TeamDragList* to)
    {
        QListWidgetItem* line = from->item(row);
        ASSERT_TRUE(line) << "row " << row;
        from->scrollToItem(line);
        QWidget* source = from->viewport();
        QWidget* target = to->viewport();
        QTest::mousePress(source, Qt::LeftButton, {}, from->visualItemRect(line).center());
        QTest::mouseRelease(
            source, Qt::LeftButton, {}, source->mapFromGlobal(target->mapToGlobal(target->rect().center())));
    }
    // Drags the lines that contain these texts to "Teams for Import".
    void chooseClubs(frmLahmanImport2* page, const QStringList& clubs)
    {
        for (const QString& club : clubs) {
            const auto found = page->lstTeams->findItems(club, Qt::MatchContains);
            ASSERT_EQ(found.size(), 1) << club.toStdString();
            drag(page->lstTeams, page->lstTeams->row(found[0]), page->lstDroppedItems);
        }
    }
    static QStringList lines(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }
    // The control of the window that has (or, the window inactive, will have) the focus; a
    // list's own box counts as the list.
    static QString focusedIn(QWidget* window)
    {
        QWidget* focused = window->focusWidget();
        if (focused && qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    }
    // Chooses a year effect from a list, as a click on its item does.
    static void chooseEra(QComboBox* list, const QString& eraName)
    {
        const int index = list->findText(eraName);
        ASSERT_GE(index, 0) << eraName.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // From the menu to the confirmation page with these clubs and the season's name.
    frmLahmanImport4* toConfirmationPage(const QStringList& clubs, const QString& seasonName)
    {
        chooseLahmanFile(lahman1985Folder() + "/Teams.csv");
        auto* teams = shown<frmLahmanImport2>("frmLahmanImport2");
        EXPECT_TRUE(teams);
        if (!teams)
            return nullptr;
        chooseClubs(teams, clubs);
        teams->cmdNext->click();
        auto* options = shown<frmLahmanImport3>("frmLahmanImport3");
        EXPECT_TRUE(options);
        if (!options)
            return nullptr;
        options->txtLeagueName->setText(seasonName);
        options->cmdNext->click();
        return shown<frmLahmanImport4>("frmLahmanImport4");
    }

    // The menu is back: enabled and shown, the import over, the active season open again.
    void expectBackAtTheMenu()
    {
        EXPECT_TRUE(importWindowsShown().isEmpty()) << importWindowsShown().join(", ").toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(program->flags.LahmanImportActive);
        EXPECT_TRUE(program->season.SeasonDb);
        EXPECT_EQ(program->season.ActiveSeasonName, ActiveSeason);
        EXPECT_TRUE(QDir(folder.data08()).entryList({"~*"}, QDir::Files).isEmpty());
    }

    QStringList generatorCalls;
    QStringList generatorProblems; // what each generator step reports
    QString failingGenerator; // the generator call that fails, as RecordingGenerators::failingStep
};
