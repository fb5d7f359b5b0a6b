// The texts of the internet error boxes: the time-out, the connection error, the recovery after
// a message that could not be handled, the opponent's quit, and the start-up time-out.
#pragma once

#include <QString>

// The reason text after "Error resulting from:"; empty for a code the box does not know.
QString connectionReasonText(const QString& reasonCode);
QString timeoutReasonText(const QString& reasonCode);

QString timeoutErrorText(const QString& reasonCode);
QString connectionErrorText(const QString& reasonCode, bool inGameLineupChange);
QString recoveryText(const QString& errorLocation);
QString opponentQuitText(bool inGameLineupChange);

inline const char* const kTimeoutTitle = "Tarquel Baseball Internet Game Play";
inline const char* const kConnectionTitle = "Internet Game Play";
inline const char* const kInternetPlayTitle = "Tarquel Baseball Internet Play";
inline const char* const kStartupTimeoutTitle = "Host Internet Game";
inline const char* const kStartupTimeoutText
    = "Timeout has occurred establishing Internet session. Please advise guest to "
      "Click Cancel, check your Internet connection and retry.";
