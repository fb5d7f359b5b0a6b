// The save dialog's rule: a name without an extension takes its type's.
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>

// Each case passes a path, the dialog's filter string and the chosen type to withTypeExtension and
// compares the result. A dot alone makes no extension: the text after the one in "St. Louis
// Standings" or "1985.2_Standings" does not count, and neither does a dot in a folder name such as
// "/s.d".
TEST(FileDialogs, ANameWithoutAnExtensionTakesTheChosenTypes)
{
    const QString htm = QStringLiteral("Tarquel PC Baseball Export Standings (*.htm)|*.htm");
    const struct {
        const char* path;
        const char* filter;
        // Where a filter has two types, this picks the pair by its label: "Text (*.txt)" gives
        // .txt although .htm is listed first.
        const char* type;
        const char* saved;
    } cases[] = {
        {"/s/1985 Season_Standings", "Standings (*.htm)|*.htm", "", "/s/1985 Season_Standings.htm"},
        {"/s/1985 Season_Standings", "Stats (*.xlsx)|*.xlsx", "", "/s/1985 Season_Standings.xlsx"},
        {"/s/standings.htm", "Standings (*.htm)|*.htm", "", "/s/standings.htm"},
        {"/s/notes.TXT", "Standings (*.htm)|*.htm", "", "/s/notes.TXT"},
        {"/s/St. Louis Standings", "Standings (*.htm)|*.htm", "", "/s/St. Louis Standings.htm"},
        {"/s/1985.2_Standings", "Standings (*.htm)|*.htm", "", "/s/1985.2_Standings.htm"},
        {"/s/schedule", "Schedule (*.txt)|*.txt;*.TXT", "", "/s/schedule.txt"},
        {"/s/pages", "Web (*.htm)|*.htm|Text (*.txt)|*.txt", "Text (*.txt)", "/s/pages.txt"},
        {"/s/anything", "All (*.*)|*.*", "", "/s/anything"},
        {"C:\\s\\report", "Text (*.txt)|*.txt", "", "C:\\s\\report.txt"},
        {"/s.d/report", "Text (*.txt)|*.txt", "", "/s.d/report.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withTypeExtension(QLatin1String(c.path), QLatin1String(c.filter), QLatin1String(c.type)),
            QLatin1String(c.saved))
            << c.path << " " << c.filter;
    // The filter offers .htm, but an empty path must not turn into a file named ".htm".
    EXPECT_EQ(withTypeExtension(QString(), htm), QString()) << "nothing chosen stays nothing";
}
