// Addresses, documents, mails and workbooks opened through the desktop's handlers.
#pragma once

#include "platform/sys/Shell.h"

#include <QObject>

#include <functional>

class QUrl;

class DesktopShell : public Shell {
public:
    // Told, after an open call returned, that the desktop's opener found no program for the item
    // or the program it chose failed; given what to tell the person.
    using NotOpened = std::function<void(const QString& text)>;

    explicit DesktopShell(NotOpened notOpened = {});

    bool openUrl(const QString& url) override;
    bool openDocument(const QString& path) override;
    bool openMail(const QStringList& to, const QString& subject, const QString& body) override;
    bool openWorkbook(const QString& path) override;

private:
    bool open(const QUrl& item);

    NotOpened notOpened_;
    // Holds the openers still running; their answers die with it.
    QObject openers_;
};

// What the person is told when the desktop's opener ended with the failure status given.
QString notOpenedText(const QUrl& item, int openerStatus);
