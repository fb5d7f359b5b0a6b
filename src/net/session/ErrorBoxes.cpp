/*
 * Builds the wording of the internet error boxes from a table of reason codes and fixed sentences.
 * The functions only return strings: showing the box and acting on the answer is left to the
 * caller. The time-out and connection texts share the table through one lookup, and each row says
 * which of the two may use it.
 */
#include "net/session/ErrorBoxes.h"

namespace {

// The two flags say in which box the code is known. Where its flag is false, the row is treated as
// if the code were not in the table.
struct Reason {
    const char* code;
    const char* text;
    bool connection;
    bool timeout;
};

// Each text brings its own space at both ends, because the callers join it directly to the colon
// before it and the line break after it. The lookup takes the first row that fits, so a second row
// for the same code and box would never be reached.
const Reason reasons[] = {
    {"GL", " (Game Play Lineups) ", true, true},
    {"SH", " (Send Home Def Decision) ", true, true},
    {"SV", " (Send Visitor Def Decision) ", true, true},
    {"MD", " (Send Mgr Decision Base Runners) ", true, true},
    {"IB", " (Send IBB) ", true, true},
    {"RP", " (Request Pitcher Sheet) ", true, true},
    {"SP", " (Send Pitcher Sheet) ", true, true},
    {"SR", " (Send Play Result) ", true, true},
    {"ST", " (Send Bunt Sheet) ", true, true},
    {"SS", " (Send SB Sheet) ", true, true},
    {"SM", " (Send Mgr Decision Sheet) ", true, true},
    {"RC", " (Request Internet Control) ", true, true},
    {"CW", " (Online Chat) ", true, false},
    {"RS", " (Send Sanity Result) ", false, true},
    {"GG", " (Request/Grant Game Control) ", false, true},
    {"LG", " (Request/Grant Lineup Control) ", false, true},
    {"NP", " (Lineups - No Available Pitchers) ", false, true},
    {"IS", " (Internet Game Startup) ", false, true},
    {"IW", " (Internet Previous Result) ", false, true},
    {"PE", " (Protocol Error) ", true, false},
    {"PV", " (Protocol Version) ", true, false},
    {"LC", " (Connection Lost) ", true, false},
};

// The code must match exactly, including case. For example, CW gives " (Online Chat) " for the
// connection box but nothing for the time-out box, while RS is found only for the time-out box.
QString reasonText(const QString& code, bool connection)
{
    for (const Reason& reason : reasons)
        if (code == QLatin1String(reason.code) && (connection ? reason.connection : reason.timeout))
            return QString::fromLatin1(reason.text);
    // An unknown or empty code is no failure: the box text is still built, with nothing between
    // the colon and the line break.
    return {};
}

} // namespace

QString connectionReasonText(const QString& reasonCode)
{
    return reasonText(reasonCode, true);
}

QString timeoutReasonText(const QString& reasonCode)
{
    return reasonText(reasonCode, false);
}

// The wording relies on a box with Yes and No buttons; NetSession::InternetTimeoutError takes any
// answer but Yes as the end of the session.
QString timeoutErrorText(const QString& reasonCode)
{
    return QStringLiteral("A Timeout Error has occurred with the Internet connection. Error resulting from:")
        + timeoutReasonText(reasonCode) + QLatin1Char('\n')
        + QStringLiteral("Please confirm that you and your opponent have an Internet connection.\n"
                         "If you do have an Internet connection it might be possible to continue, depending on where "
                         "the error occurred and what stage you are at in the game.\n"
                         "Click Yes if you would like to attempt to continue the game.\n"
                         "Otherwise Click No and the game will end and will need to be replayed.");
}

QString connectionErrorText(const QString& reasonCode, bool inGameLineupChange)
{
    QString text = QStringLiteral("An error has occurred with the Internet connection. Error resulting from:")
        + connectionReasonText(reasonCode) + QLatin1Char('\n')
        + QStringLiteral("Please confirm that you and your opponent have an Internet connection, close the program "
                         "and restart the game.");
    // The addition starts with its own line break because the text before it ends without one.
    if (inGameLineupChange)
        text += QStringLiteral("\nIf you want to resume the current game the host player can save the active game and "
                               "the program will automatically resume where it left off from the Game Play Linups "
                               "screen.\nRefer to the Help chapter Internet Game Play for more information on "
                               "resuming a saved game.");
    return text;
}

// The location gets a line to itself, so a described protocol error such as "Protocol Error: GPR
// field 3" stands alone on the second line.
QString recoveryText(const QString& errorLocation)
{
    return QStringLiteral("Run Time Error Occurred - Attempting Program Recovery\n") + errorLocation
        + QLatin1Char('\n');
}

QString opponentQuitText(bool inGameLineupChange)
{
    QString text = QStringLiteral("Your Internet opponent has left the game and your online session is being "
                                  "disconnected. \n");
    // The flag picks one of two endings, resuming a saved game or starting a new one; both begin
    // on the line after the first sentence.
    if (inGameLineupChange)
        text += QStringLiteral("The host player can save this game and it can be resumed at a later time, or it can "
                               "be played from the beginning if desired.\nClick Quit Game to quit this online "
                               "session. ");
    else
        text += QStringLiteral("Click Cancel to quit this online session and repeat steps from your previous session "
                               "to start new online game.");
    return text;
}
