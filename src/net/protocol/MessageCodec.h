// Messages to their wire text and back. The decoder checks the code against the channel, the
// field count, and every field's form and range; a message that fails any check is a
// ProtocolError and nothing of it is handed on.
#pragma once

#include "net/protocol/Messages.h"
#include "net/protocol/ProtocolError.h"

#include <QByteArray>

// The text of a message, without its frame end.
QByteArray encodeMessage(const Message& message);

// The longest free text of CG, CL, CW and QG, and of a report page line.
inline constexpr int kMaxChatChars = 2000;
inline constexpr int kMaxPageLineBytes = 64 * 1024;

ProtocolResult<Message> decodeMessage(NetChannel channel, const QByteArray& text);

// The code of a received text (the bytes before its first comma); empty when the text has no
// comma, which makes it no message at all.
QByteArray receivedCode(const QByteArray& text);
