// The program's application object: the one place where an error that escaped a window's event
// handler is caught, so that it is reported and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class TarquelApplication : public QApplication {
    Q_OBJECT
public:
    TarquelApplication(int& argc, char** argv);

    // Hears of an error that an event handler let out: where it happened ("frmMain,
    // MouseButtonPress,": the window's name and the event), and the error.
    using ErrorReport = std::function<void(const QString& location, const std::exception& error)>;
    // Without a report, such an error is written to the program's output.
    void setErrorReport(ErrorReport report) { report_ = std::move(report); }

    // Delivers the event; an exception from its handler is reported and the event counts as
    // not handled.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void reportError(QObject* receiver, QEvent* event, const std::exception& error);

    ErrorReport report_;
};
