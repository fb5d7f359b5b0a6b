// One copy of the program in a process of its own (build/net_copy) with its own data folder, and
// what it wrote: its journal (tests/tools/netcopy/CopyJournal.h) and its result files.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct JournalLine {
    qint64 ms = 0;
    QString kind;
    QString text;
};

class CopyProcess {
public:
    CopyProcess(bool host, QString folder, quint16 port);
    ~CopyProcess();

    // Starts the copy (again after a kill: the same data folder, the journal goes on), with
    // `options` of net_copy besides its role, port and folder.
    void start();
    QStringList options;
    // SIGKILL, as a crash or a pulled plug ends a program.
    void kill();
    bool finished() const { return process_.state() == QProcess::NotRunning; }
    int exitCode() const { return process_.exitCode(); }

    std::vector<JournalLine> journal() const;
    bool journalHas(const QString& kind) const;
    // The lines of a kind, in order.
    QStringList journalTexts(const QString& kind) const;
    // A result file the copy wrote, "record" for host-record.txt; empty when missing.
    QString result(const QString& name) const;
    // The copy's data folder.
    const QString& folder() const { return folder_; }
    // The journal's last lines and what the process printed, for a failure's message.
    QString tail() const;

private:
    bool host_;
    QString folder_;
    quint16 port_;
    QProcess process_;
};

// A main port whose next port is free as well, on the loopback address.
quint16 freePortPair();
// Waits up to `seconds` for `done`, looking every tenth of a second; false when it never held.
bool waitFor(double seconds, const std::function<bool()>& done);
