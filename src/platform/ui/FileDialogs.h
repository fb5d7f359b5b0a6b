// Choosing files and folders; a seam that tests replace with scripted choices.
#pragma once

#include <QString>

#include <optional>

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Each returns nothing when the user cancels. The filter has the form
    // "Description (*.ext)|*.ext", as the callers write it.
    virtual std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& folder) = 0;
    // The file to save to. A name without an extension takes the extension of the type chosen in
    // the dialog (of the filter's first type when the dialog tells none), so that the file opens
    // as what it is. Asks nothing about a file that exists: the callers ask their own question.
    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& filter);

    // What the user gave the save dialog: the name as typed, and the type chosen ("Description
    // (*.ext)" or "*.ext"; empty when the dialog tells none).
    struct SaveChoice {
        QString path;
        QString type;
    };

protected:
    virtual std::optional<SaveChoice> askSaveFile(const QString& title, const QString& folder, const QString& filter)
        = 0;
};

// `path` with the first extension of `type` (or, when `type` names none, of `filter`'s first type)
// when its file name has no extension of its own: one to five letters or digits after a last dot.
QString withTypeExtension(const QString& path, const QString& filter, const QString& type = {});
