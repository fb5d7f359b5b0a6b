// A strip of tabs laid out in rows of a given number, every tab in view, as a tab strip of many
// tabs wraps them; one tab is selected at a time.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QGridLayout;
class QPushButton;

class TabRows : public QWidget {
    Q_OBJECT
public:
    explicit TabRows(QWidget* parent = nullptr);

    // Replaces the tabs: `perRow` to a row, rows filled from the top. None is selected.
    void setTabs(const QStringList& captions, int perRow);

    int count() const { return int(tabs_.size()); }
    QString tabText(int index) const;
    int tabsPerRow() const { return perRow_; }
    int rowCount() const;

    int currentIndex() const { return current_; }
    // Selects the tab and tells currentChanged when the selection changes, as a click does.
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

private:
    QGridLayout* layout_;
    QButtonGroup* group_;
    std::vector<QPushButton*> tabs_;
    int perRow_ = 1;
    int current_ = -1;
};
