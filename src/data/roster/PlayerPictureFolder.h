// The "Player Images" folder of the data folder, listed once, its files found without regard
// to case.
#pragma once

#include <QHash>
#include <QString>

#include <optional>

class PlayerPictureFolder {
public:
    explicit PlayerPictureFolder(const QString& dataPath);

    const QString& path() const { return path_; }
    bool exists();
    // The full path of the file of that name in the folder, matched without regard to case;
    // nothing for a name that is not a plain file name of the folder.
    std::optional<QString> find(const QString& fileName);
    // The file's name as it is spelt in the folder.
    std::optional<QString> spelling(const QString& fileName);

private:
    void list();

    QString path_;
    bool listed_ = false;
    bool exists_ = false;
    QHash<QString, QString> files_; // lower-case name -> name in the folder
};
