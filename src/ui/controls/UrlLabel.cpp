// The hyperlink label.
#include "ui/controls/UrlLabel.h"

#include "platform/forms/Colors.h"
#include "program/Program.h"
#include "ui/controls/ResultFileLink.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace {

// Shows a caption as a link and opens url_ through the program's shell when the left button is
// released on it. Pointer, enabled and setCheckHover changes all go through updateLook, which
// chooses the normal or the hover look and has showLook apply it to the inner label. openLink
// reports a link that cannot be opened in a warning box titled with the caption.
QPalette hostPalette(const QWidget* parent)
{
    return parent ? parent->palette() : QApplication::palette();
}

} // namespace

// Without a parent, the application's palette and font stand in. hoverTextColor_ starts as a copy
// of normTextColor_, so the class must declare normTextColor_ first: members are initialised in
// the order of their declaration.
UrlLabel::UrlLabel(Program& program, const QString& name, QWidget* parent)
    : QWidget(parent)
    , lblText(new QLabel(this))
    , program_(program)
    , backColor_(winColorNumber(hostPalette(parent).color(QPalette::Window)))
    , normTextColor_(winColorNumber(hostPalette(parent).color(QPalette::WindowText)))
    , hoverTextColor_(normTextColor_)
    , font_(parent ? parent->font() : QApplication::font())
    , caption_(QStringLiteral("URL Label"))
{
    setObjectName(name);
    lblText->setObjectName(QStringLiteral("lblText"));
    // The label only shows; the control takes the pointer, the click and the tool tip.
    lblText->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    setBackColor(backColor_);
    // The text keeps the host's colour with the host's background, whatever colours the host
    // takes later.
    setForeColor(*lblText, normTextColor_);
    lblText->setText(caption_);
    showLook(normTextColor_, normUnderline_);
}

void UrlLabel::setBackColor(std::uint32_t color)
{
    backColor_ = color;
    ::setBackColor(*this, color);
    ::setBackColor(*lblText, color);
}

void UrlLabel::setNormTextColor(std::uint32_t color)
{
    normTextColor_ = color;
    setForeColor(*lblText, color);
}

void UrlLabel::setNormUnderline(bool underline)
{
    normUnderline_ = underline;
    QFont font = lblText->font();
    font.setUnderline(underline);
    lblText->setFont(font);
}

void UrlLabel::setLabelFont(const QFont& font)
{
    font_ = font;
    QFont shown = font;
    // The underline now showing is carried over, so a font set while the pointer is on the label
    // does not drop the hover look. font_ keeps the font as given, for showLook to build on.
    shown.setUnderline(lblText->font().underline());
    lblText->setFont(shown);
}

void UrlLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    lblText->setText(caption);
}

void UrlLabel::setUrl(const QString& url)
{
    url_ = url;
    lblText->setToolTip(url);
    setToolTip(url);
}

void UrlLabel::setCheckHover(bool check)
{
    checkHover_ = check;
    // Takes effect at once, even when the pointer is already on the label.
    updateLook();
}

void UrlLabel::enterEvent(QEnterEvent* event)
{
    pointerOver_ = true;
    updateLook();
    QWidget::enterEvent(event);
}

void UrlLabel::leaveEvent(QEvent* event)
{
    pointerOver_ = false;
    updateLook();
    QWidget::leaveEvent(event);
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has since left
    // it; the position test lets the user drag off to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openLink();
    QWidget::mouseReleaseEvent(event);
}

void UrlLabel::openLink()
{
    const QUrl address(url_);
    // For an address that is not a local file the path is empty, so file is used in the local
    // branches alone.
    const QFileInfo file(address.toLocalFile());
    // The shell shows nothing for a file that is not there, nor when no program takes the link.
    if (address.isLocalFile() && !file.exists()) {
        tellFileNotOpened(
            program_, QStringLiteral("The file \"%1\" is not in the folder \"%2\"."), file, caption_.trimmed());
        return;
    }
    if (program_.shell().openUrl(url_))
        return;
    // Reached when the shell took nothing. A local file is told by name and folder, any other
    // address as it is written.
    if (address.isLocalFile()) {
        tellFileNotOpened(program_,
            QStringLiteral("No program on this computer could open the file \"%1\" in the folder \"%2\"."), file,
            caption_.trimmed());
        return;
    }
    program_.messages().setDialogColors(DialogScheme::Warning);
    program_.messages().msgBox(QStringLiteral("No program on this computer could open the address \"%1\".").arg(url_),
        MsgButtons::OKOnly, MsgIcon::Exclamation, caption_.trimmed());
}

void UrlLabel::resizeEvent(QResizeEvent* event)
{
    // The label covers the whole control, so its background and text follow every size.
    lblText->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void UrlLabel::changeEvent(QEvent* event)
{
    // A label disabled under the pointer gets no leave event, so the hover look has to be dropped
    // here; enabling it again brings the look back.
    if (event->type() == QEvent::EnabledChange)
        updateLook();
    QWidget::changeEvent(event);
}

void UrlLabel::updateLook()
{
    const bool hover = pointerOver_ && checkHover_ && isEnabled();
    if (hover)
        showLook(hoverTextColor_, hoverUnderline_);
    else
        showLook(normTextColor_, normUnderline_);
    showingHover_ = hover;
}

void UrlLabel::showLook(std::uint32_t color, bool underline)
{
    // Only what differs is set, so that an idle label does not repaint.
    if (lblText->font().underline() != underline) {
        // Starts from font_ and replaces its underline, so the chosen look decides the underline
        // whatever the given font says.
        QFont font = font_;
        font.setUnderline(underline);
        lblText->setFont(font);
    }
    const QColor shown = winColor(color);
    if (lblText->palette().color(QPalette::WindowText) != shown)
        setForeColor(*lblText, color);
}
