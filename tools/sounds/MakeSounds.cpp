// Synthesizes the program's own sounds into the folder given (the data folder's "Sound Files" of
// the build's assets). Run at build time; the same build makes the same bytes.
#include "Recipes.h"
#include "SoundFiles.h"

#include "game/sounds/BuiltInSounds.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "cannot create %s\n", folder.c_str());
        return 1;
    }
    for (const char* name : BuiltInSound::All) {
        bool found = false;
        for (const sounds::Recipe& recipe : sounds::recipes())
            found = found || std::strcmp(recipe.file, name) == 0;
        if (!found) {
            std::fprintf(stderr, "no recipe makes %s\n", name);
            return 1;
        }
    }
    for (const sounds::Recipe& recipe : sounds::recipes()) {
        const std::string error = sounds::writeSoundFile((folder / recipe.file).string(), recipe.make());
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
