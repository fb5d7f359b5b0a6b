// The lines of the internet log: a header when hosting or joining starts, then one line per
// logged message (its wire text, cut to its first kMaxLoggedWireChars characters), each ending
// in two blanks and the time "HH:mm:ss".
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>

inline constexpr qsizetype kMaxLoggedWireChars = 200;

QString hostHeaderLine(const QDateTime& now, const QString& releaseText);
QString guestHeaderLine(const QDateTime& now, const QString& releaseText);
// "S:" + the message as sent.
QString sentLine(const QByteArray& wire, const QTime& time);
// "R:" + the message as applied; the play result adds its result code.
QString receivedInPlayLine(const QByteArray& wire, const QTime& time, const QString& resultCode = {});
QString receivedLine(const QByteArray& wire, const QTime& time);
QString invalidCommandLine(const QByteArray& wire, const QTime& time);
QString dataArrivalErrorLine(const QByteArray& wire, const QTime& time);
// An "ACK," that no sender waits for.
QString unexpectedAckLine(const QByteArray& wire, const QTime& time);
