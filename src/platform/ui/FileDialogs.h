// Choosing files and folders; a seam that tests replace with scripted choices.
#pragma once

#include <QString>

#include <optional>

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Each returns nothing when the user cancels. The filter has the form
    // "Description (*.ext)|*.ext", as the callers write it. saveFile asks nothing about a file
    // that exists: its callers ask their own question.
    virtual std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
};
