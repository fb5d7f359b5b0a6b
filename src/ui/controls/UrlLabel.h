// The hyperlink label: a line of text that opens its address when clicked, shows the address as
// its tool tip and takes its hover colour and underline while the pointer is over it.
#pragma once

#include <QFont>
#include <QWidget>

#include <cstdint>

class QLabel;
struct Program;

class UrlLabel : public QWidget {
    Q_OBJECT
public:
    // A new label takes the font, background and text colour of the window it is placed on, the
    // caption "URL Label", no underline but on hover, and no address.
    UrlLabel(Program& program, const QString& name, QWidget* parent);

    // Colours are numbers 0x00BBGGRR.
    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t color);
    // Shown at once, even while the pointer is over the label.
    std::uint32_t normTextColor() const { return normTextColor_; }
    void setNormTextColor(std::uint32_t color);
    // Shown from the next time the pointer comes over the label.
    std::uint32_t hoverTextColor() const { return hoverTextColor_; }
    void setHoverTextColor(std::uint32_t color) { hoverTextColor_ = color; }
    bool normUnderline() const { return normUnderline_; }
    void setNormUnderline(bool underline);
    bool hoverUnderline() const { return hoverUnderline_; }
    void setHoverUnderline(bool underline) { hoverUnderline_ = underline; }
    QFont labelFont() const { return font_; }
    void setLabelFont(const QFont& font);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // What a click opens (a web address, a file or a "mailto:" link); also the tool tip.
    QString url() const { return url_; }
    void setUrl(const QString& url);
    // Whether the hover look is followed at all; a disabled label never shows it either.
    bool checkHover() const { return checkHover_; }
    void setCheckHover(bool check);

    // Opens the address as a click does; a link to a file that is not there, or that no program
    // on this computer opens, is told instead in a box titled with the caption.
    void openLink();

    // Whether the label shows its hover look now.
    bool showsHover() const { return showingHover_; }

    QLabel* const lblText;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateLook();
    void showLook(std::uint32_t color, bool underline);

    Program& program_;
    std::uint32_t backColor_;
    std::uint32_t normTextColor_;
    std::uint32_t hoverTextColor_;
    bool normUnderline_ = false;
    bool hoverUnderline_ = true;
    QFont font_;
    QString caption_;
    QString url_;
    bool checkHover_ = true;
    bool pointerOver_ = false;
    bool showingHover_ = false;
};
