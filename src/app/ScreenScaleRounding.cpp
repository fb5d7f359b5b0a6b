/*
 * Replaces a rounding policy already set in the environment and leaves an unset one alone.
 */
#include "app/ScreenScaleRounding.h"

#include <QByteArray>

void keepScreenScalesUnrounded()
{
    static const char policy[] = "QT_SCALE_FACTOR_ROUNDING_POLICY";
    if (qEnvironmentVariableIsSet(policy) && qgetenv(policy) != "PassThrough")
        qputenv(policy, "PassThrough");
}
