/*
 * Formats only the code and field number; reason and notKept stay out.
 */
#include "net/protocol/ProtocolError.h"

QString ProtocolError::describe() const
{
    return QStringLiteral("Protocol Error: %1 field %2").arg(code).arg(field);
}
