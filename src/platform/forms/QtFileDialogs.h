// File choices through Qt's file dialog.
#pragma once

#include "platform/ui/FileDialogs.h"

class QWidget;

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;

protected:
    std::optional<SaveChoice> askSaveFile(const QString& title, const QString& folder, const QString& filter) override;

private:
    QWidget* parent_;
};

// "Text (*.txt)|*.txt|All (*.*)|*.*" in the form Qt's file dialog takes.
QString qtFileFilter(const QString& filter);
