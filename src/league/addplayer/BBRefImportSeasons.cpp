// Baseball Reference season lines turned into the import's season lines.
#include "league/addplayer/BBRefImportSeasons.h"

namespace {

// Converts a Baseball Reference player's seasons into the structure that the import sums. The
// player type chooses the import kind, then batting, pitching and fielding rows are copied over in
// their order, so a season's index stays the same on both sides. No count is recalculated here, as
// estimates and shares were settled when the rows were read.
BattingSeasonLine battingLine(const BBRefBattingSeason& s)
{
    BattingSeasonLine line;
    line.teamID = s.teamID;
    line.yearID = s.yearID;
    line.lgID = s.lgID;
    line.POS = s.POS;
    line.G = s.G;
    line.AB = s.AB;
    line.R = s.R;
    line.H = s.H;
    line.Doubles = s.Doubles;
    line.Triples = s.Triples;
    line.HR = s.HR;
    line.RBI = s.RBI;
    line.SB = s.SB;
    line.CS = s.CS;
    line.BB = s.BB;
    line.IBB = s.IBB;
    line.SO = s.SO;
    line.HBP = s.HBP;
    line.SH = s.SH;
    line.SF = s.SF;
    line.GIDP = s.GIDP;
    line.Avg = s.Avg;
    line.OBP = s.OBP;
    return line;
}

PitchingSeasonLine pitchingLine(const BBRefPitchingSeason& s)
{
    PitchingSeasonLine line;
    line.teamID = s.teamID;
    line.yearID = s.yearID;
    line.lgID = s.lgID;
    line.W = s.W;
    line.L = s.L;
    line.Games = s.Games;
    line.GS = s.GS;
    line.CG = s.CG;
    line.SHO = s.SHO;
    line.SV = s.SV;
    line.IPOuts = s.IPOuts;
    line.OppHits = s.OppHits;
    line.ER = s.ER;
    line.OppHR = s.OppHR;
    line.OppBB = s.OppBB;
    line.OppSO = s.OppSO;
    line.OppRuns = s.OppRuns;
    line.WP = s.WP;
    line.OppHBP = s.OppHBP;
    line.BF = s.BF;
    line.ERA = s.ERA;
    return line;
}

} // namespace

PlayerSeasons bbRefImportSeasons(const BBRefPlayerSeasons& found)
{
    PlayerSeasons seasons;
    // The kind later decides whether a selected item number means a pitching or a batting line; a
    // type other than "P" gives a batter.
    seasons.kind = found.CurrentPlayerType == u"P" ? ImportKind::Pitcher : ImportKind::Batter;
    for (const BBRefBattingSeason& s : found.batting)
        seasons.batting.push_back(battingLine(s));
    for (const BBRefPitchingSeason& s : found.pitching)
        seasons.pitching.push_back(pitchingLine(s));
    // The literal 1 is the stint. Fielding is matched to a season by year and stint together, so
    // it has to equal the stint that the batting and pitching lines carry by default.
    for (const BBRefPositionLine& p : found.fielding)
        seasons.fielding.push_back({p.yearID, 1, p.POS, p.G, p.PO, p.A, p.DP, p.E, p.PB});
    // A player without season lines has no year, which becomes 0 here.
    seasons.ImportSeasonYear = found.ImportSeasonYear.value_or(0);
    seasons.ImportSeasonStint = 1;
    return seasons;
}
