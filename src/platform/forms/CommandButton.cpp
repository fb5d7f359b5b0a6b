// Command buttons with window-wide Enter and Esc keys.
#include "platform/forms/CommandButton.h"

#include "platform/forms/Colors.h"
#include "platform/sys/ColorContrast.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// A disabled button's face and caption: half way towards this grey, and its caption half way from
// that face to its own colour.
constexpr std::uint32_t DisabledGrey = 0xC0C0C0;
constexpr double DisabledFade = 0.5;
// The windows give a caption the whole face within a one-pixel edge, as Fusion does; styles with
// wider margins (the Windows style's two pixels, GNOME's four) would cut a caption of two lines.
constexpr int CaptionEdge = 1;

// The style a coloured button is drawn in. Fusion paints a button's face in the colour it is
// given; some desktop styles (GNOME's) paint a face of their own whatever the colour, which left a
// coloured button's light caption on a light face.
QStyle* colouredFaceStyle()
{
    static QPointer<QStyle> fusion;
    if (!fusion) {
        fusion = QStyleFactory::create(QStringLiteral("fusion"));
        if (fusion)
            fusion->setParent(qApp);
    }
    return fusion;
}

bool isFusion(const QStyle& style)
{
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

bool isEnterKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier));
}

// Whether Enter is for this button: it has the focus and shows it, the person having come to it
// with the keys. A button that merely holds the focus a window gave it draws no focus frame, and
// Enter stays the window's default button's.
bool takesEnter(const QPushButton& button, const QKeyEvent& key)
{
    return isEnterKey(key) && button.hasFocus() && button.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace

CommandButton::CommandButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
}

void CommandButton::addKey(const QKeySequence& key)
{
    auto* shortcut = new QShortcut(key, window());
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isEnabled() && isVisible())
            click();
    });
}

void CommandButton::setDefaultRole()
{
    setDefault(true);
    addKey(QKeySequence(Qt::Key_Return));
    addKey(QKeySequence(Qt::Key_Enter));
}

void CommandButton::setCancelRole()
{
    addKey(QKeySequence(Qt::Key_Escape));
}

bool CommandButton::event(QEvent* event)
{
    // Ahead of the window's default button.
    if (event->type() == QEvent::ShortcutOverride && takesEnter(*this, *static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (takesEnter(*this, *event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::setColors(std::uint32_t back, std::uint32_t fore)
{
    back_ = back;
    if (!hasBack_ && !isFusion(*QApplication::style()))
        if (QStyle* fusion = colouredFaceStyle())
            setStyle(fusion);
    hasBack_ = true;
    setForeColor(fore);
}

void CommandButton::setForeColor(std::uint32_t fore)
{
    QString sheet = QStringLiteral("QPushButton { color: %1;").arg(winColor(fore).name());
    if (hasBack_)
        sheet += QStringLiteral(" background-color: %1;").arg(winColor(back_).name());
    sheet += QStringLiteral(" }");
    // Disabled, the colours fade towards grey, so that a button that does nothing looks it.
    const std::uint32_t back = hasBack_ ? back_ : winColorNumber(palette().color(QPalette::Button));
    const std::uint32_t dimBack = hasBack_ ? blendedColor(back, DisabledGrey, DisabledFade) : back;
    sheet += QStringLiteral(" QPushButton:disabled { color: %1;")
                 .arg(winColor(blendedColor(dimBack, fore, DisabledFade)).name());
    if (hasBack_)
        sheet += QStringLiteral(" background-color: %1;").arg(winColor(dimBack).name());
    sheet += QStringLiteral(" }");
    setStyleSheet(sheet);
}

QRect CommandButton::captionRect() const
{
    return rect().adjusted(CaptionEdge, CaptionEdge, -CaptionEdge, -CaptionEdge);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // GNOME's style gives a window in the background the disabled caption colour, so that its
    // enabled buttons looked disabled and read faintly; an enabled caption keeps its colour.
    QPalette captionColours = option.palette;
    if (isEnabled())
        captionColours.setCurrentColorGroup(QPalette::Active);
    painter.drawItemText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, captionColours,
        isEnabled(), caption, QPalette::ButtonText);
}
