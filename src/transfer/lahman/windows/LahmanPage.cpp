// The look and the text boxes of the Lahman import's windows.
#include "transfer/lahman/windows/LahmanPage.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

namespace {

// A list's text is selected this far when the focus is sent to it.
constexpr int ListSelectionLength = 30;

} // namespace

LahmanPage::LahmanPage(const QString& name, const QString& caption, int widthTwips, int heightTwips)
{
    setObjectName(name);
    setWindowTitle(caption);
    // CustomizeWindowHint switches off the default title bar buttons, and WindowTitleHint brings
    // back the bare title bar. The flags are set before the window is first shown, since changing
    // them later would hide it.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(widthTwips, heightTwips));
    ::setBackColor(*this, LahmanPageBlue);
    setFont(windowsFont(QStringLiteral("Arial"), 9));
    RemoveCloseMenu(this);
    // The picture is optional: without the file background_ stays null and paintEvent leaves the
    // plain colour.
    const QString picture = programFolder() + QStringLiteral("/Charts_Blue.jpg");
    if (QFile::exists(picture))
        background_.load(picture);
}

void LahmanPage::placeOnScreen()
{
    centreOnScreen(*this);
}

QLabel* LahmanPage::label(const QString& name, const QString& text, QRect place, bool bold)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Arial"), 9, bold));
    setForeColor(*label, LahmanPageWhite);
    return label;
}

QLabel* LahmanPage::listLabel(const QString& name, const QString& text, QRect place)
{
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(name + QStringLiteral("Scroller"));
    scroller->setGeometry(place);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label is kept as wide as the viewport. With word wrap on and no horizontal bar, long
    // text can only grow downwards.
    scroller->setWidgetResizable(true);
    // Made without a place, as the scroll area sizes it. setWidget below also makes the scroll
    // area its parent instead of the page.
    QLabel* shown = label(name, text, QRect());
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller->setWidget(shown);
    // The page's colour or picture shows through.
    scroller->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the automatic background on for the widget it is given.
    shown->setAutoFillBackground(false);
    return shown;
}

QLineEdit* LahmanPage::entryBox(const QString& name, const QString& text, QRect place, int maxLength)
{
    auto* box = new QLineEdit(text, this);
    box->setObjectName(name);
    box->setGeometry(place);
    // 0 keeps Qt's own limit; setMaxLength(0) would let nothing be typed.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // Without this the box's focus events would not reach eventFilter, and entering it would not
    // select its text.
    box->installEventFilter(this);
    return box;
}

QCheckBox* LahmanPage::checkBox(const QString& name, const QString& caption, QRect place, bool ticked)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setChecked(ticked);
    box->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    setForeColor(*box, LahmanPageWhite);
    return box;
}

CommandButton* LahmanPage::button(const QString& name, const QString& caption, QRect place)
{
    auto* button = new CommandButton(name, caption, this);
    button->setGeometry(place);
    button->setFont(windowsFont(QStringLiteral("Arial"), 9, true));
    button->setColors(LahmanPageWhite, LahmanPageBlue);
    return button;
}

void LahmanPage::focusField(const QString& field)
{
    // Looks the control up by object name, the `name` passed to the functions above; findChild
    // also searches nested children.
    QWidget* control = findChild<QWidget*>(field);
    if (!control)
        return;
    control->setFocus();
    // Only an editable combo box has a line edit, so a plain list just gets the focus. A selection
    // longer than the text stops at its end.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->selectAll();
    else if (auto* list = qobject_cast<QComboBox*>(control); list && list->lineEdit())
        list->lineEdit()->setSelection(0, ListSelectionLength);
}

// The box is the timer's context object, so if it is destroyed before the timer fires, the
// selection is simply dropped.
bool LahmanPage::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a box selects its whole text, after the click that entered it has placed the caret.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // The event is passed on and not swallowed, so the box still handles its focus as usual.
    return QWidget::eventFilter(watched, event);
}

void LahmanPage::paintEvent(QPaintEvent* event)
{
    if (!background_.isNull()) {
        // The picture is stretched to the whole window, whatever its proportions. The painter ends
        // with this block, before the base class handles the event.
        QPainter painter(this);
        painter.drawPixmap(rect(), background_);
    }
    QWidget::paintEvent(event);
}
