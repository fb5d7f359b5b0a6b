// A data folder, a Program over it with recording services, and its main window, for the
// main window's tests.
#pragma once

#include "app/frmMain.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

struct MainWindowRig {
    TestDataFolder folder;
    FakeServices fakes;
    std::unique_ptr<Program> program = std::make_unique<Program>(FakeServices::make(fakes));
    std::unique_ptr<frmMain> window;

    MainWindowRig()
    {
        qputenv("TARQUEL_DATA_DIR", folder.path().toUtf8());
        window = std::make_unique<frmMain>(*program);
    }
    bool start(QSize screen = QSize(1280, 1024)) { return window->startUp(screen); }
    const std::vector<MessageBoxRequest>& messages() const { return fakes.messages->shown; }
};
