// The sound files the sound preferences window offers: the MIDI, MP3 and WAV files of the data
// folder's "Sound Files" folder.
#pragma once

#include "platform/sys/FolderListing.h"

using SoundFileList = FilesToChoose;

SoundFileList listSoundFiles(const QString& dataPath);
