// The category tables of the leader boards.
#include "reports/leaders/LeaderCategories.h"

namespace {

// Defines the twelve batting and twelve pitching boards, in board order, as data. Each entry ties
// a title and a field to the test an entry must pass, the way its value is shown and the mask for
// workbooks. The two helpers cover the common shapes, plain counts and batting rates, and the rest
// are spelled out.
LeaderCategory counting(const char* title, const char* field, Mask workbookMask = Mask::None)
{
    return {QString::fromLatin1(title), QString::fromLatin1(field), LeaderTest::Positive, false, LeaderValue::Count,
        workbookMask};
}

LeaderCategory battingRate(const char* title, const char* field)
{
    return {QString::fromLatin1(title), QString::fromLatin1(field), LeaderTest::PlateAppearances, false,
        LeaderValue::Rate, Mask::Rate};
}

LeaderCategories batting()
{
    return {counting("Hits", "H"), counting("Doubles", "Doubles"), counting("Triples", "Triples"), counting("HR", "HR"),
        counting("RBI", "RBI"), battingRate("Average", "Avg"), battingRate("On-Base Pct", "OBP"),
        battingRate("Slugging Pct", "SLG"), battingRate("OPS", "OPS"), counting("Runs", "R"),
        counting("Stolen Bases", "SB"), counting("Walks", "BB", Mask::Digits)};
}

LeaderCategories pitching()
{
    // ERA and WHIP, where the lower figure is the better one, are the two entries that set the
    // flag after the test. The shown form and the workbook mask are separate choices: both show
    // two decimals, but only ERA has a mask for them.
    return {counting("Wins", "W"),
        {QStringLiteral("W-L Pct"), QStringLiteral("Pct"), LeaderTest::Decisions, false, LeaderValue::Rate, Mask::Rate},
        {QStringLiteral("ERA"), QStringLiteral("ERA"), LeaderTest::Outs, true, LeaderValue::TwoDecimals,
            Mask::TwoDecimals},
        {QStringLiteral("WHIP"), QStringLiteral("WHIP"), LeaderTest::Outs, true, LeaderValue::TwoDecimals, Mask::None},
        counting("Strike Outs", "OppSO"), counting("Games", "Games"),
        {QStringLiteral("Innings Pitched"), QStringLiteral("IPOuts"), LeaderTest::Positive, false, LeaderValue::Innings,
            Mask::None},
        counting("Complete Games", "CG", Mask::Whole), counting("Shut Outs", "SHO"), counting("Saves", "SV"),
        counting("Walks", "OppBB"), counting("Batters Faced", "BF", Mask::Digits)};
}

} // namespace

const LeaderCategories& leaderCategories(LeaderKind kind)
{
    // Both lists are built on the first call and kept, so the returned reference stays good. Any
    // kind other than Batting gets the pitching list.
    static const LeaderCategories battingCategories = batting();
    static const LeaderCategories pitchingCategories = pitching();
    return kind == LeaderKind::Batting ? battingCategories : pitchingCategories;
}

QString leadersName(LeaderKind kind)
{
    return kind == LeaderKind::Batting ? QStringLiteral("Batting Leaders") : QStringLiteral("Pitching Leaders");
}
