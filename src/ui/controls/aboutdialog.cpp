// The about window.
#include "ui/controls/aboutdialog.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"
#include "ui/controls/ReleaseText.h"
#include "ui/controls/SystemSummary.h"
#include "ui/controls/UrlLabel.h"

#include <QLabel>

namespace {

// Builds the whole about window in its constructor. The initializer list creates the labels
// through aboutLabel, which gives each its place, font and colour; the body then sets up the
// window, shortens the system lines that are too wide and makes room for the wrapped texts. The
// order counts: the fitting steps measure with the fonts and widths already set, and centring
// comes last because it needs the final size. Afterwards the window works through signals alone:
// the button rejects the dialog, and finished enables the opener.
constexpr std::uint32_t DialogGreen = Palette::MenuGreen;
// Read as 0x00BBGGRR: blue 255, green 255, red 192.
constexpr std::uint32_t PaleCyan = 0xFFFFC0;

// The parent owns the label. Word wrap stays off, so a caller that wants a long text folded must
// switch it on before measuring the height.
QLabel* aboutLabel(const QString& name, const QString& text, QRect place, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    // Without the top alignment a QLabel centres its text vertically, and the titles and values of
    // the system lines, two labels side by side, could stand at different heights.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeColor(*label, PaleCyan);
    return label;
}

// A line too long for its label is cut short with an ellipsis; the label's tooltip holds the
// text whole.
void fitLines(QLabel& label)
{
    // Measures with the label's own font, so font and width must be final before the call.
    const QFontMetrics metrics(label.font());
    // Each line is shortened by itself and none is dropped, so every value stays level with its
    // title in lblSystemInformation.
    QStringList lines = label.text().split(QLatin1Char('\n'));
    bool cut = false;
    for (QString& line : lines) {
        const QString fitted = metrics.elidedText(line, Qt::ElideRight, label.width());
        cut = cut || fitted != line;
        line = fitted;
    }
    if (!cut)
        return;
    // The tooltip is taken before the text is replaced; the other way round it would hold the
    // shortened lines.
    label.setToolTip(label.text());
    label.setText(lines.join(QLatin1Char('\n')));
}

// A wrapped label as tall as its text at its width, never shorter than designed.
void growToText(QLabel& label)
{
    // Word wrap must be on by now, or the height asked for would not allow for lines folded at
    // this width.
    label.resize(label.width(), std::max(label.height(), label.heightForWidth(label.width())));
}

QFont verdana(double size, bool bold = false, bool italic = false)
{
    QFont font = windowsFont(QStringLiteral("Verdana"), size, bold);
    font.setItalic(italic);
    return font;
}

} // namespace

// The dialog has no Qt parent: the opener is only remembered, in a pointer that turns null if that
// window is destroyed first. The machine's figures are read once, here, and do not change while
// the window is open.
aboutdialog::aboutdialog(Program& program, QWidget* opener)
    : imgLogo(new QLabel(this))
    , Label4(aboutLabel(QStringLiteral("Label4"), QStringLiteral("System Information"), twipsRect(4560, 240, 2700, 255),
          verdana(11.25, true), this))
    , lblSystemInformation(aboutLabel(QStringLiteral("lblSystemInformation"), systemInformationTitles(),
          twipsRect(4500, 600, 1815, 1050), verdana(8.25), this))
    , Lbl_SystemResources(
          aboutLabel(QStringLiteral("Lbl_SystemResources"), systemResourcesText(readMachineInfo(program.app.DataPath)),
              twipsRect(6300, 600, 3495, 1050), verdana(8.25), this))
    , Label5(aboutLabel(QStringLiteral("Label5"), QStringLiteral("Version '13"), twipsRect(4500, 1800, 2145, 390),
          verdana(12, true), this))
    , Label2(aboutLabel(QStringLiteral("Label2"), QString::fromLatin1(ReleaseText), twipsRect(4440, 2160, 4200, 255),
          verdana(9, false, true), this))
    , UrlLabel1(new UrlLabel(program, QStringLiteral("UrlLabel1"), this))
    , Label1(aboutLabel(QStringLiteral("Label1"),
          QStringLiteral("If the program update posted on the web page has a more recent date than your current "
                         "release date (listed above)  it is recommended to install the update."),
          twipsRect(4440, 2940, 3975, 900), windowsFont(QStringLiteral("Calibri"), 9.75), this))
    , Label3(aboutLabel(QStringLiteral("Label3"), QStringLiteral("Tarquel PC Baseball is a product of Tarquel."),
          twipsRect(4440, 4320, 4335, 255), verdana(8.25), this))
    , Command1(new CommandButton(QStringLiteral("Command1"), QStringLiteral("Close Window"), this))
    , lblDataSources(aboutLabel(QStringLiteral("lblDataSources"), QString::fromLatin1(DataAttributionText),
          twipsRect(150, 4680, 9600, 840), verdana(7), this))
    , opener_(opener)
{
    setObjectName(QStringLiteral("aboutdialog"));
    setWindowTitle(QStringLiteral("About Tarquel Baseball"));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close box
    // named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    // Wide enough for the whole of the system lines' label, which the design let run past the edge.
    setFixedSize(twipsSize(9900, 5640));
    // The window must therefore be created with new, and a caller must not use its pointer once it
    // has been closed.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, DialogGreen);
    setFont(windowsFont(QStringLiteral("MS Sans Serif"), 9.75, true));

    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twipsRect(150, 120, 4050, 3150));
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setWordWrap(true);
    imgLogo->setText(QStringLiteral("Tarquel PC Baseball '13"));
    imgLogo->setFont(windowsFont(QStringLiteral("Arial Rounded MT Bold"), 20));
    setForeColor(*imgLogo, PaleCyan);

    // The label runs from 6300 to 9795 of the window's 9900 twips, so there is no room to widen it
    // for a long processor or system name.
    fitLines(*Lbl_SystemResources);
    Label1->setWordWrap(true);
    lblDataSources->setWordWrap(true);
    // The wrapped advice and attribution as tall as their lines need; what stands under them moves
    // down where they would reach it, and the window grows with them.
    growToText(*Label1);
    // bottom() is the last row inside the label, hence the + 1 for the first free one. By design
    // Label1 ends at 2940 + 900 = 3840 twips and Label3 starts at 4320, so nothing moves until
    // Label1 has grown by more than about 480 twips.
    if (const int overlap = Label1->geometry().bottom() + 1 - Label3->y(); overlap > 0)
        for (QLabel* below : {Label3, lblDataSources})
            below->move(below->x(), below->y() + overlap);
    const int margin = height() - lblDataSources->geometry().bottom();
    growToText(*lblDataSources);
    setFixedSize(width(), std::max(height(), lblDataSources->geometry().bottom() + margin));

    // The link was created in the initializer list, before the window had its green background and
    // its font, so what it took over from the window then is replaced here.
    UrlLabel1->setGeometry(twipsRect(4440, 2700, 3240, 255));
    UrlLabel1->setCaption(QStringLiteral("Check for Program Updates"));
    UrlLabel1->setLabelFont(verdana(9.75, true));
    UrlLabel1->setNormTextColor(PaleCyan);
    // Magenta, which reads the same in either byte order.
    UrlLabel1->setHoverTextColor(0xFF00FF);
    UrlLabel1->setBackColor(DialogGreen);
    UrlLabel1->setUrl(QString::fromLatin1(ProgramUpdatesPage));

    Command1->setGeometry(twipsRect(2700, 3630, 1500, 600));
    Command1->setFont(windowsFont(QStringLiteral("Calibri"), 8.25));
    Command1->setColors(0x800000, 0xFFFFFF);
    Command1->setCancelRole();
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    // Esc and the title bar's close box also end in reject, so this one connection serves every
    // way of closing.
    connect(this, &QDialog::finished, this, [this] {
        if (opener_)
            opener_->setEnabled(true);
    });

    centreOnScreen(*this);
}
