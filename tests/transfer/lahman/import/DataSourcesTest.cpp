// A season's "Data sources.txt": what it was built from, what two builds share, the licences.
#include "transfer/lahman/import/DataSources.h"

#include "platform/sys/TextFiles.h"

#include <gtest/gtest.h>

TEST(DataSources, TellWhatTheSeasonCameFromWithTheLicencesItsDataAskFor)
{
    // The fields are the season's name, its years, the name of the statistics source and the name
    // of the game log.
    const QString text = seasonDataSources({"1998 Season", {1998}, "lahman_1871-2023_csv", "GL1998.TXT"});
    EXPECT_TRUE(text.startsWith("Data sources of 1998 Season\n\n"));
    // Line breaks and indents become single spaces, so a sentence is found wherever the text wraps
    // it.
    const QString flowing = text.simplified();
    EXPECT_TRUE(flowing.contains("from real statistics of the 1998 season: its teams, players and their real-life "
                                 "statistics come from the Lahman Baseball Database (lahman_1871-2023_csv), its "
                                 "schedule from the Retrosheet game log GL1998.TXT."))
        << text.toStdString();
    EXPECT_TRUE(flowing.contains(chartChancesNote()));
    EXPECT_TRUE(text.contains("Creative Commons Attribution-ShareAlike 3.0"));
    // Searched in the text as written: the notice must stay on one line with its indent. At 159
    // characters it just fits the limit of 160 below.
    EXPECT_TRUE(text.contains("  The information used here was obtained free of charge from and is copyrighted by "
                              "Retrosheet. Interested parties may contact Retrosheet at www.retrosheet.org.\n"));
    for (const QString& line : text.split('\n'))
        EXPECT_LE(line.size(), 160) << line.toStdString();

    // The years are given out of order and one of them twice; the text must sort them and name
    // each once.
    const QString twoYears = seasonDataSources({"Old Clubs", {1961, 1927, 1961}, "Lahman.sqlite", ""}).simplified();
    EXPECT_TRUE(twoYears.contains("of the 1927 and 1961 seasons: ")) << twoYears.toStdString();
    EXPECT_FALSE(twoYears.contains("Retrosheet")) << "no game log: no notice";
}

TEST(DataSources, TheShippedSeasonTellsTheSameOfItsCharts)
{
    // The shipped file is a text of its own, so a change to the wording of chartChancesNote() has
    // to be made there too, or this fails.
    const auto shipped = readTextFile(QStringLiteral(TARQUEL_TEST_DATA "/../../assets/Data sources.txt"));
    // Stops the test if the file cannot be read, before the result is dereferenced.
    ASSERT_TRUE(shipped);
    EXPECT_TRUE(shipped->simplified().contains(chartChancesNote()));
}
