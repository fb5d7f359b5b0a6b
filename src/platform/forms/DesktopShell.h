// Addresses, documents, mails and workbooks opened through the desktop's handlers.
#pragma once

#include "platform/sys/Shell.h"

#include <QObject>

#include <chrono>
#include <functional>

class QUrl;

class DesktopShell : public Shell {
public:
    // Told, after an open call returned, that the desktop's opener found no program for the item
    // or the program it chose failed; given what to tell the person.
    using NotOpened = std::function<void(const QString& text)>;

    // An opener that answers later than answerTime after the hand-off is not told: by then the
    // item was shown, and the status is that of a program the person has used and left.
    explicit DesktopShell(NotOpened notOpened = {}, std::chrono::milliseconds answerTime = std::chrono::seconds(10));

    bool openUrl(const QString& url) override;
    bool openDocument(const QString& path) override;
    bool openMail(const QStringList& to, const QString& subject, const QString& body) override;
    bool openWorkbook(const QString& path) override;

private:
    bool open(const QUrl& item);

    NotOpened notOpened_;
    std::chrono::milliseconds answerTime_;
    // Holds the openers still running; their answers die with it.
    QObject openers_;
};

// What the person is told when the desktop's opener ended with the failure status given.
QString notOpenedText(const QUrl& item, int openerStatus);
