// The counting progress window.
#include "ui/controls/frmProgress.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "ui/controls/ProgBar.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QLabel>

namespace {

// Lays out a fixed-size window with a text line, a caption and a bar, and leaves the counting to
// its callers. They drive ProgBar1 directly and pass each unit's text to showProgressText, which
// paints without waiting for the event loop.
constexpr std::uint32_t WindowGrey = Palette::Grey;
constexpr std::uint32_t ProgressRed = 0x0000C0;

QLabel* progressLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    setForeColor(*label, ProgressRed);
    return label;
}

} // namespace

// Qt::Dialog makes this a window of its own even when it has a parent, which then still owns it.
frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , lblProgress(progressLabel(QStringLiteral("lblProgress"), QStringLiteral("Label1"), this))
    , Label1(progressLabel(QStringLiteral("Label1"), QStringLiteral("Progress Graph"), this))
    , ProgBar1(new ProgBar(QStringLiteral("ProgBar1"), this))
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Database Import Progress"));
    setFixedSize(twipsSize(8415, 1995));
    setBackColor(*this, WindowGrey);
    setFont(windowsFont(QStringLiteral("Verdana"), 9.75));

    lblProgress->setGeometry(twipsRect(150, 300, 8100, 540));
    lblProgress->setFont(windowsFont(QStringLiteral("Verdana"), 9, true));
    lblProgress->setWordWrap(true);
    Label1->setGeometry(twipsRect(150, 1050, 2295, 255));
    ProgBar1->setGeometry(twipsRect(150, 1350, 8100, 495));

    // Done while the window is still hidden: on a shown one the close box would stay, though
    // without effect.
    RemoveCloseMenu(this);
    centreOnScreen(*this);
}

void frmProgress::showProgressText(const QString& text)
{
    lblProgress->setText(text);
    // setText by itself merely schedules a paint, which would not come until the caller's work
    // returns to the event loop.
    lblProgress->repaint();
}
