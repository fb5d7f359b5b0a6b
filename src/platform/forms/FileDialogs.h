// Choosing files and folders; a seam that tests replace with scripted choices.
#pragma once

#include <QString>

#include <optional>

class QWidget;

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Each returns nothing when the user cancels. The filter has the form
    // "Description (*.ext)|*.ext", as the callers write it.
    virtual std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;

private:
    QWidget* parent_;
};

// "Text (*.txt)|*.txt|All (*.*)|*.*" in the form Qt's file dialog takes.
QString qtFileFilter(const QString& filter);
