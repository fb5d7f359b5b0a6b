// The seeded games of the headless league, narrated, against a golden record of what they came to:
// per game its throws, box score, play-by-play and the saved-game file at its 60th settled play,
// each as a digest, beside the score. A change of the engine that is meant to change the games
// regenerates the record; read the difference before committing it:
//     TARQUEL_UPDATE_GOLDENS=1 build/tests/game_tests --gtest_filter='HeadlessGolden.*'
#include "game/save/SavedGame.h"
#include "program/Program.h"
#include "state/game/GameState.h"
#include "state/game/StoredFlag.h"
#include "support/HeadlessGame.h"
#include "support/HeadlessRuleSets.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace harness_tests {
namespace {

constexpr int SeedsPerRuleSet = 17; // twelve rule sets: 204 games
constexpr int SavedAtPlay = 60;

QString goldenPath()
{
    return QStringLiteral(TARQUEL_TEST_DATA "/golden/headless-games.txt");
}

QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

// The saved file names the program's own files by their full path, and its last line is a checksum
// over them: both depend on where the tree is checked out, so the digest leaves them out.
QByteArray checkoutFreeSavedFile(QByteArray bytes)
{
    const QByteArray testData(TARQUEL_TEST_DATA);
    const QByteArray checkout = testData.left(testData.size() - qsizetype(sizeof("/tests/data") - 1));
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    if (const qsizetype lastLine = bytes.lastIndexOf('\n'); lastLine >= 0)
        bytes.truncate(lastLine + 1);
    return bytes.replace(checkout, "<checkout>");
}

template <typename... Values> void line(QTextStream& out, const Values&... values)
{
    ((out << values << ' '), ...);
    out << '\n';
}

// Every figure of both sides' box scores and line scores.
QByteArray boxScoreText(const GameState& game)
{
    QByteArray text;
    QTextStream out(&text);
    for (Side s : BothSides) {
        const GameSide& side = game.side(s);
        line(out, sideLetter(s), side.Runs, side.Hits, side.Errors, side.LOB);
        for (std::int16_t runs : side.RunsByInning)
            out << runs << ' ';
        out << '\n';
        for (const GameBatterEntry& b : side.GameBatters) {
            line(out, b.PlayerID, b.PlayerType, b.PlayerName, b.Position, int(b.BattingSlot), storedFlag(b.Active),
                b.AB, b.BB, b.R, b.H, b.Doubles, b.Triples, b.HR, b.RBI, b.SO, b.HBP, b.SH, b.SF, b.GIDP, b.SB, b.CS);
            line(out, b.vsLeftAB, b.vsLeftH, b.vsLeft2B, b.vsLeft3B, b.vsLeftHR, b.vsLeftRBI, b.vsLeftBB, b.vsLeftSO,
                b.vsLeftHBP, b.vsLeftSH, b.vsLeftSF, b.vsLeftGIDP, b.vsRightAB, b.vsRightH, b.vsRight2B, b.vsRight3B,
                b.vsRightHR, b.vsRightRBI, b.vsRightBB, b.vsRightSO, b.vsRightHBP, b.vsRightSH, b.vsRightSF,
                b.vsRightGIDP);
        }
        for (const GameFielderEntry& f : side.GameFielders)
            line(out, f.PlayerID, f.PlayerType, f.PlayerName, f.Position, int(f.BattingSlot), storedFlag(f.Active),
                f.PutOuts, f.Assists, f.Errors, f.DoublePlays, f.PassBalls, f.OpponentSB, f.OpponentCS,
                f.GreatDefensivePlays);
        for (const UsedPitcherSlot& p : side.UsedPitchers)
            line(out, p.PitcherID, p.PitcherName, p.OppHits, p.OppRuns, p.IPOuts, p.OppHR, p.ER, p.OppBB, p.OppSO, p.BF,
                p.OppHBP, p.PitcherAutoOuts, storedFlag(p.WinFlag), storedFlag(p.LossFlag), storedFlag(p.SaveFlag),
                int(p.RunnersOnBase), int(p.StarterRecordIdx), p.PitcherType, storedFlag(p.MustBeReplaced),
                p.InjuredDaysRemaining, p.InjuryDate);
    }
    out.flush();
    return text;
}

QStringList playGoldenGames()
{
    QStringList record;
    for (int set = 0; set < int(headless::CoverageRuleSets().size()); ++set) {
        headless::HeadlessLeague league(4);
        league.setRules(headless::CoverageRuleSets()[size_t(set)].apply);
        QByteArray narrative;
        QString savedDigest;
        int plays = 0;
        Program& program = league.program();
        league.setTrace([&](const QString& text) {
            if (!text.isEmpty()) {
                narrative += text.toUtf8() + '\n';
                return;
            }
            if (++plays == SavedAtPlay)
                savedDigest = digest(checkoutFreeSavedFile(FormatSavedGame(program, std::nullopt, 0.0f)));
        });
        for (int k = 0; k < SeedsPerRuleSet; ++k) {
            narrative.clear();
            savedDigest = QStringLiteral("-");
            plays = 0;
            const std::uint64_t seed = std::uint64_t(set) * 1000 + std::uint64_t(k);
            const headless::GameReport report = league.playNext(seed);
            record << QStringLiteral("seed %1 game %2 runs %3-%4 innings %5 throws %6 %7 box %8 pbp %9 saved %10")
                          .arg(seed)
                          .arg(report.gameId)
                          .arg(report.runs[0])
                          .arg(report.runs[1])
                          .arg(report.innings)
                          .arg(report.throws)
                          .arg(report.throwDigest, 16, 16, QLatin1Char('0'))
                          .arg(digest(boxScoreText(program.game)), digest(narrative), savedDigest);
        }
    }
    return record;
}

TEST(HeadlessGolden, SeededGamesPlayAsTheyAlwaysHave)
{
    const QStringList played = playGoldenGames();
    QFile golden(goldenPath());
    if (qEnvironmentVariableIsSet("TARQUEL_UPDATE_GOLDENS")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(played.join('\n').toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "the golden record is missing";
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(played.size(), expected.size());
    int differing = 0;
    for (qsizetype k = 0; k < played.size(); ++k)
        if (played[k] != expected[k] && ++differing <= 5)
            ADD_FAILURE() << "want: " << expected[k].toStdString() << "\ngot:  " << played[k].toStdString();
    EXPECT_EQ(differing, 0) << "games that differ from the golden record";
}

} // namespace
} // namespace harness_tests
