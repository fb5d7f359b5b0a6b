// Tabs in rows.
#include "reports/windows/TabRows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>

namespace {

// Raised tabs, the selected one white and joined to the page below.
const char* const TabLook = "QPushButton { border: 1px solid #a0a0a0; border-bottom: none; "
                            "border-top-left-radius: 4px; border-top-right-radius: 4px; "
                            "background: #e4e4e4; padding: 1px 6px; }"
                            "QPushButton:checked { background: white; font-weight: bold; }";

// The tabs' faces are light whatever the desktop's colours: so are their captions, but for a
// disabled tab's, which keep the desktop's greyed text.
QPalette captionsOnLightTabs(QPalette palette)
{
    // The Disabled group is left out, so the caption of a tab that cannot be chosen stays greyed.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    return palette;
}

} // namespace

TabRows::TabRows(QWidget* parent)
    : QWidget(parent)
    , layout_(new QGridLayout(this))
    , group_(new QButtonGroup(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    group_->setExclusive(true);
    // A click has already checked its button when this arrives; setCurrentIndex then records the
    // index and sends the signal.
    connect(group_, &QButtonGroup::idClicked, this, &TabRows::setCurrentIndex);
}

void TabRows::setTabs(const QStringList& captions, int perRow)
{
    for (QPushButton* tab : tabs_) {
        group_->removeButton(tab);
        delete tab;
    }
    tabs_.clear();
    // With no current tab, selecting index 0 of the new set is announced even if 0 was selected
    // before.
    current_ = -1;
    // At least 1, because the placing below and rowCount divide by it.
    perRow_ = std::max(1, perRow);
    for (int index = 0; index < captions.size(); ++index) {
        auto* tab = new QPushButton(captions[index], this);
        // Uses the strip's own object name, which must therefore be set before setTabs.
        tab->setObjectName(QStringLiteral("%1Tab%2").arg(objectName()).arg(index));
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::TabFocus);
        tab->setStyleSheet(QLatin1String(TabLook));
        tab->setPalette(captionsOnLightTabs(tab->palette()));
        tab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        group_->addButton(tab, index);
        // With 4 to a row, index 5 lands in row 1, column 1.
        layout_->addWidget(tab, index / perRow_, index % perRow_);
        tabs_.push_back(tab);
    }
}

QString TabRows::tabText(int index) const
{
    return index >= 0 && index < count() ? tabs_[std::size_t(index)]->text() : QString();
}

int TabRows::rowCount() const
{
    // Rounds up: 10 tabs at 4 to a row give 13 / 4 = 3 rows, and no tabs give 0.
    return (count() + perRow_ - 1) / perRow_;
}

void TabRows::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    tabs_[std::size_t(index)]->setChecked(true);
    // Compared with current_, not the button's state, since a click checks the button first.
    if (index == current_)
        return;
    // Stored before the signal, so a slot that asks currentIndex gets the new tab.
    current_ = index;
    emit currentChanged(index);
}
