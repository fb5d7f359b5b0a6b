// Event delivery that no exception leaves.
#include "app/TarquelApplication.h"

#include "platform/forms/FocusedWheel.h"
#include "platform/forms/KeyRepeats.h"
#include "platform/forms/MaximisedSizeLimits.h"
#include "platform/forms/OpenedWindowFocus.h"
#include "program/ErrorLog.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include <stdexcept>

namespace {

// The name of the window the receiver belongs to, or of the receiver itself.
QString windowNameOf(QObject* receiver)
{
    // An event may come without a receiver; the report then names the program.
    if (!receiver)
        return QStringLiteral("Program");
    QObject* owner = receiver;
    // A control is reported under its top-level window, so an error in a button of the main menu
    // reads "frmMain". An object that is no widget goes by its own name.
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        owner = widget->window();
    const QString name = owner->objectName();
    return name.isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : name;
}

QString eventName(const QEvent* event)
{
    // valueToKey answers null for a type without an enumerator, such as an event type a program
    // registers: 1001 becomes "Event 1001".
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    return key ? QString::fromLatin1(key) : QStringLiteral("Event %1").arg(int(event->type()));
}

// What escaped was no std::exception.
class UnknownError : public std::runtime_error {
public:
    // Gives a thrown value of any other type a text, so that both catch branches can share
    // reportError.
    UnknownError()
        : std::runtime_error("an unknown error")
    {
    }
};

} // namespace

TarquelApplication::TarquelApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    releaseSizeLimitsWhileMaximised(*this);
    keepWheelForFocusedControls(*this);
    keepKeyRepeatsToTheirWindow(*this);
    giveOpenedWindowsTheKeyboard(*this);
}

bool TarquelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // The handlers run inside this call, nested deliveries included. An exception must not
        // pass up through Qt's event loop, which does not support it.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(receiver, event, error);
    } catch (...) {
        reportError(receiver, event, UnknownError());
    }
    return false;
}

void TarquelApplication::reportError(QObject* receiver, QEvent* event, const std::exception& error)
{
    const QString location = windowErrorLocation(windowNameOf(receiver), eventName(event));
    // Until setErrorReport is called, an error still leaves a trace in the program's output.
    if (!report_) {
        qCritical("%s %s", qPrintable(location), error.what());
        return;
    }
    // A report that fails itself (a message box that cannot be shown) must not leave either.
    try {
        report_(location, error);
    } catch (const std::exception& failed) {
        // Both errors are written, the first one ahead, so that a failing report does not hide
        // what it was to tell.
        qCritical("%s %s; then: %s", qPrintable(location), error.what(), failed.what());
    } catch (...) {
        qCritical("%s %s", qPrintable(location), error.what());
    }
}
