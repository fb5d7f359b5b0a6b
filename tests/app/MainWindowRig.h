// A data folder, a Program over it with recording services, and its main window, for the
// main window's tests.
#pragma once

#include "app/frmMain.h"
#include "support/TestDataFolder.h"
#include "support/TestWindows.h"

#include <QApplication>

#include <gtest/gtest.h>

// The window of that object name shown on the screen, as a T; null when none is.
template <typename T> T* shownTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            if (auto* window = qobject_cast<T*>(widget))
                return window;
    return nullptr;
}

struct MainWindowRig {
    TestWindows windows;
    TestDataFolder folder;
    FakeServices fakes;
    std::unique_ptr<Program> program = std::make_unique<Program>(FakeServices::make(fakes));
    std::unique_ptr<frmMain> window;

    MainWindowRig()
    {
        qputenv("TARQUEL_DATA_DIR", folder.path().toUtf8());
        window = std::make_unique<frmMain>(*program);
    }
    // What a test leaves open goes with it, as with its process under ctest: those windows hold
    // this rig's Program, and a later test's mouse would find them on the screen. A window that
    // stays open until its own Cancel (the tournament window) is deleted.
    ~MainWindowRig() { windows.closeAndDelete(window.get()); }
    MainWindowRig(const MainWindowRig&) = delete;
    MainWindowRig& operator=(const MainWindowRig&) = delete;
    bool start(QSize screen = QSize(1280, 1024), int textDpi = 96) { return window->startUp(screen, textDpi); }
    const std::vector<MessageBoxRequest>& messages() const { return fakes.messages->shown; }
    // Closes every window but the main one and lets their deletions run, as a test's end wants.
    void closeOtherWindows()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window.get())
                widget->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
