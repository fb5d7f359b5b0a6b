// A season's database a create replaces, kept aside until the new season is listed.
#pragma once

#include <QString>
#include <QStringList>

// Moves a database with the companions its last writer left beside it to "<file>.before create"
// names, so that a create refused after the template was copied over it can put it back whole.
// Nothing is moved when the file is not there.
class DatabaseSetAside {
public:
    explicit DatabaseSetAside(const QString& databasePath);
    DatabaseSetAside(const DatabaseSetAside&) = delete;
    DatabaseSetAside& operator=(const DatabaseSetAside&) = delete;

    // Why the database could not be moved aside (then nothing is moved, and it is not to be
    // replaced); empty when it was, or when there was none.
    const QString& refusal() const { return refusal_; }

    // Removes what was put in the database's place and moves the set-aside files back. Answers
    // `why`, followed by the set-aside files that would not go back and stay aside, if any.
    QString putBack(const QString& why);
    // The replacement stands: the set-aside files go.
    void discard();

private:
    QStringList moveBack();

    QString database_;
    QStringList moved_; // the suffixes moved aside: "" for the database itself
    QString refusal_;
};

// The databases a create set aside that are still there: a run stopped between setting a season's
// database aside and listing the new one (or putting the old one back) leaves them. One path a
// season folder of DATA08, in the folders' order.
QStringList databasesLeftAsideByCreate(const QString& dataPath);
// What a start tells of them: each file (in its season's folder) and what to do with it.
QString databasesLeftAsideText(const QStringList& files);
