// State of the running program that the start-up sets and every window reads.
#pragma once

#include <QString>

#include <cstdint>

struct AppState {
    QString DataPath; // the data folder
    bool StartupFailed = false; // set after a fatal start-up error
    qint32 ScreenHeight = 0; // pixels
    qint32 ScreenWidth = 0;
    qint32 TwipsPerPixelX = 15;
    qint32 TwipsPerPixelY = 15;
    bool ExcelAvailable = true; // workbooks are written and read by the program itself
    bool VQMFunctionsMode = false;
    bool InternetHost = false;
    bool InternetGuest = false;
    QString HelpFile; // the help page the Help menu opens
    QString ErrorLocation; // the location text of the last run-time error report
    QString MainChannelBuffer; // the last internet-play message sent or received
    QString SoundFile; // the sound last given to PlaySoundFile; StopSoundFile reads it
    qint32 SoundSeconds = 0; // the seconds it may play, 0 for all of it
};
