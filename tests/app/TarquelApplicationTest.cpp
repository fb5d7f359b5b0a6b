// Errors that escape a window's event handler: caught in one place, reported, and the program
// goes on.
#include "app/TarquelApplication.h"
#include "platform/db/DbError.h"
#include "program/ErrorLog.h"
#include "support/TestDataFolder.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TarquelApplication, AnErrorThatEscapesAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    // The folder outlives the program made from it, since locals are destroyed in reverse order.
    TestDataFolder folder;
    auto program = folder.makeProgram();
    auto* application = qobject_cast<TarquelApplication*>(qApp);
    ASSERT_TRUE(application);
    application->setErrorReport(
        [&](const QString& location, const std::exception& error) { WriteErrorLog(*program, location, error); });

    QWidget window;
    window.setObjectName("frmTeam");
    auto* button = new QPushButton("Save", &window);
    int clicks = 0;
    // The count rises before the throw, so both clicks are counted though neither handler returns.
    // Each click throws a different exception type.
    QObject::connect(button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw DbError(DbErrorCode::NoCurrentRecord, "No current record.");
        throw std::out_of_range("pitcher 12 of 11");
    });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // The report lambda holds a reference to the local program while the application object
    // outlives this test, so it is removed before the checks, where a failed ASSERT would return
    // early.
    application->setErrorReport({});

    EXPECT_EQ(clicks, 2);
    const auto& shown = folder.fakes.messages->shown;
    ASSERT_EQ(shown.size(), 2u);
    // A button emits clicked on release, so the location names the release event after the
    // window's object name.
    EXPECT_TRUE(shown[0].text.contains("frmTeam,MouseButtonRelease,Runtime Error:  3021"))
        << shown[0].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains("frmTeam,MouseButtonRelease,Runtime Error:  9")) << shown[1].text.toStdString();
    // Only the latest report is kept here.
    EXPECT_EQ(program->app.ErrorLocation, "frmTeam,MouseButtonRelease,Runtime Error:  9");
}
