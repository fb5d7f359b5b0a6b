// Opening addresses, documents and mails in the user's programs; a seam that tests replace.
#pragma once

#include <QString>
#include <QStringList>

class Shell {
public:
    virtual ~Shell() = default;
    // Each returns false when nothing could open the item.
    [[nodiscard]] virtual bool openUrl(const QString& url) = 0;
    [[nodiscard]] virtual bool openDocument(const QString& path) = 0;
    [[nodiscard]] virtual bool openMail(const QStringList& to, const QString& subject, const QString& body) = 0;
    // Opens a written workbook in this machine's spreadsheet program.
    [[nodiscard]] virtual bool openWorkbook(const QString& path) = 0;
};
