// The sound files the sound preferences window offers: the MIDI, MP3 and WAV files of the data
// folder's "Sound Files" folder.
#pragma once

#include <QString>
#include <QStringList>

struct SoundFileList {
    QStringList names; // by name alone, in name order, letter case ignored
    // What the person is told when the folder is not there or cannot be listed; empty otherwise.
    QString problem;
};

SoundFileList listSoundFiles(const QString& dataPath);
