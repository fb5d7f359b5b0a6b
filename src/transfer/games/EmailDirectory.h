// The e-mail directory: the recipients of exported games in the common database's
// EmailRecipients, each row addressed by its rowid.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Database;

struct EmailRecipientEntry {
    qint64 rowId = 0; // the row's key; 0 for an entry not stored yet
    QString RecipientName; // texts are empty where the row holds Null
    QString RecipientAddress;
    QString RecipientTeam;
    QString RecipientIM;
};

// Makes sure EmailRecipients is there with its four fields: creates it, or appends RecipientTeam
// and RecipientIM to a table that lacks them (its rows keep their names and addresses). Raises
// DbError.
void ensureEmailRecipientsTable(Database& common);

// Every recipient in the order of the names, rows of one name in the order they were stored.
// Raises DbError.
std::vector<EmailRecipientEntry> readEmailRecipients(Database& common);

enum class RecipientBox { Name, Address };
struct [[nodiscard]] RecipientRefusal {
    QString message;
    RecipientBox box;
};
// The first check the entry fails, in this order: a name, an address, an "@" in it. Nothing
// else is checked (a name of blanks passes).
[[nodiscard]] std::optional<RecipientRefusal> validateRecipient(const EmailRecipientEntry& entry);

// A new row: name and address, team and IM only when not empty. Returns its rowid.
qint64 addEmailRecipient(Database& common, const EmailRecipientEntry& entry);
// The row of that rowid takes the entry's name and address, and its team and IM where they are
// not empty (an emptied box keeps the stored value). Returns false when there is no such row.
[[nodiscard]] bool saveEmailRecipient(Database& common, qint64 rowId, const EmailRecipientEntry& entry);
// Returns false when there is no such row.
[[nodiscard]] bool deleteEmailRecipient(Database& common, qint64 rowId);
