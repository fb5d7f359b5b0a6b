// A season's database a create replaces, kept aside until the new season is listed.
#pragma once

#include <QString>
#include <QStringList>

// The ending of a file a create set aside.
inline constexpr char BeforeCreateSuffix[] = ".before create";

// The endings, after the database's name, of the files a create sets aside with it: "" for the
// database itself, the companions its last writer left, and a stopped restore's mark.
QStringList setAsideWithDatabase();

// Moves a database with the companions its last writer left beside it, and a stopped restore's
// mark of it, to "<file>.before create" names, so that a create refused after the template was
// copied over it can put it back whole, and a create that stands takes the mark with the database.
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
