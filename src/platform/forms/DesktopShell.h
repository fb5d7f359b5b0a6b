// Addresses, documents, mails and workbooks opened through the desktop's handlers.
#pragma once

#include "platform/sys/Shell.h"

class DesktopShell : public Shell {
public:
    bool openUrl(const QString& url) override;
    bool openDocument(const QString& path) override;
    bool openMail(const QStringList& to, const QString& subject, const QString& body) override;
    bool openWorkbook(const QString& path) override;
};
