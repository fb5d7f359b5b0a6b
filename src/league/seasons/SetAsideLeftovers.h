// What a run stopped in the middle of a create, a copy or a restore of a season left behind.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The work that set a leftover aside.
enum class SetAsideWork { Create, Copy, Restore };

struct SetAsideLeftover {
    SetAsideWork work;
    QString path; // native
};

// The files and folders a create or a copy set aside that are still there: a run stopped between
// setting them aside and listing the season (or putting them back) leaves them; and the marks of
// restores that placed the backup's database but not all its result files. In the order of the
// seasons' folders of DATA08, a create's before a copy's before a restore's within a folder.
std::vector<SetAsideLeftover> leftoversSetAside(const QString& dataPath);
// What a start tells of them: for each work, its files and what to do with them.
QString leftoversSetAsideText(const std::vector<SetAsideLeftover>& leftovers);
