// The program's release text, shown by the about window and written into the internet log.
#pragma once

inline constexpr char ReleaseText[] = "Release 4  - March 9, 2017";
