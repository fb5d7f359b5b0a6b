// Desktop palettes, and the texts of a window drawn too close to the colour behind them.
#include "support/ContrastChecks.h"

#include "platform/forms/Colors.h"
#include "platform/forms/GridView.h"
#include "platform/sys/ColorContrast.h"
#include "platform/ui/GridModel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// QPalette::All covers the active, inactive and disabled groups at once, so shades meant for
// disabled controls have to be set after this call or it overwrites them.
void setEveryGroup(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    palette.setColor(QPalette::All, role, color);
}

// An unnamed widget goes by its class, with the nearest named ancestor in front: a QLabel without
// a name inside "clubs" is reported as "clubs/QLabel". The window's own name is never put in
// front, and a named widget stands alone.
QString nameOf(const QWidget& widget)
{
    QString name = widget.objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget.metaObject()->className());
    const QWidget* parent = widget.parentWidget();
    while (parent && parent->objectName().isEmpty() && !parent->isWindow())
        parent = parent->parentWidget();
    if (parent && !parent->isWindow() && widget.objectName().isEmpty())
        name = parent->objectName() + QLatin1Char('/') + name;
    return name;
}

// The colour a brush paints, a picture's as its average.
QColor paintedColor(const QBrush& brush)
{
    // Smooth scaling to a single pixel blends the whole picture into one colour. The brush's own
    // colour says nothing about what a texture shows.
    if (brush.style() == Qt::TexturePattern && !brush.texture().isNull())
        return brush.texture().toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    return brush.color();
}

// A plain substring search, so "background-color" counts too. It reads the widget's own sheet
// only; colorBehind puts the question to each ancestor in turn.
bool hasOwnStyledBackground(const QWidget& widget)
{
    return widget.styleSheet().contains(QLatin1String("background"));
}

// The colour painted where a widget that does not fill its own background stands.
QColor colorBehind(const QWidget& widget)
{
    // The walk starts at the widget itself, so a label that fills its own background is measured
    // against that fill and not against its parent. The widget that stops the walk supplies both
    // the palette and the background role.
    for (const QWidget* at = &widget; at; at = at->parentWidget())
        if (at->autoFillBackground() || at->isWindow() || hasOwnStyledBackground(*at))
            return paintedColor(at->palette().brush(QPalette::Active, at->backgroundRole()));
    // Reached only when nothing up the chain fills its background, is a window or carries a
    // background style.
    return QApplication::palette().color(QPalette::Window);
}

// Reads the active group whatever the window's real state, so the result does not depend on
// whether the test's window has the focus.
QColor roleColor(const QWidget& widget, QPalette::ColorRole role)
{
    return paintedColor(widget.palette().brush(QPalette::Active, role));
}

// A text colour and the colour behind it, both already reduced to one plain colour each, ready for
// report.
struct Painted {
    QColor text;
    QColor back;
};

// The colours a control's own text is drawn in, or none for a control whose text this sweep does
// not read (an item view's items are read one by one).
std::optional<Painted> paintedColors(const QWidget& widget)
{
    // These draw their text straight onto whatever lies behind them. Check boxes and radio buttons
    // are QAbstractButtons as well, so they must be caught before the general button case below,
    // which would measure them against a button face.
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)
        || qobject_cast<const QLabel*>(&widget) || qobject_cast<const QGroupBox*>(&widget))
        return Painted{roleColor(widget, widget.foregroundRole()), colorBehind(widget)};
    // An auto-raise tool button has no face of its own at rest, so it is measured against its
    // surroundings; one without auto-raise falls through to the button case. Flat push buttons are
    // treated the same way.
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget); tool && tool->autoRaise())
        return Painted{roleColor(widget, widget.foregroundRole()), colorBehind(widget)};
    if (const auto* push = qobject_cast<const QPushButton*>(&widget); push && push->isFlat())
        return Painted{roleColor(widget, widget.foregroundRole()), colorBehind(widget)};
    if (qobject_cast<const QAbstractButton*>(&widget))
        return Painted{roleColor(widget, QPalette::ButtonText), roleColor(widget, QPalette::Button)};
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        // An editable combo box shows an entry field, coloured as text on base; a fixed one looks
        // like a button.
        if (combo->isEditable())
            return Painted{roleColor(widget, QPalette::Text), roleColor(widget, QPalette::Base)};
        return Painted{roleColor(widget, QPalette::ButtonText), roleColor(widget, QPalette::Button)};
    }
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget))
        return Painted{roleColor(widget, QPalette::Text), roleColor(widget, QPalette::Base)};
    // No value here makes faintTexts pass over the control, even if shownText found something in
    // it.
    return std::nullopt;
}

// Gives the text a person would read on the control, or an empty string for a kind not listed;
// faintTexts uses that to skip containers and other textless widgets.
QString shownText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return spin->text();
    // Forty characters is also the longest text report leaves uncut, so a long document is
    // shortened here and gets no dots there.
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
        return text->toPlainText().left(40);
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        return plain->toPlainText().left(40);
    return {};
}

// Adds one line to the list if the contrast falls short, and nothing otherwise. A ratio exactly at
// the minimum passes, so 3.0 against a minimum of 3.0 is not reported.
void report(QStringList& faint, const QString& where, QString text, const Painted& colors, double minimum)
{
    const double ratio = contrastRatio(winColorNumber(colors.text), winColorNumber(colors.back));
    if (ratio >= minimum)
        return;
    // Folding line breaks and runs of spaces keeps each problem on one line. Cutting to 37
    // characters and adding three dots then holds the text to 40.
    text = text.simplified();
    if (text.size() > 40)
        text = text.left(37) + QStringLiteral("...");
    faint << QStringLiteral("%1: \"%2\" %3 on %4 (%5)")
                 .arg(where, text, colors.text.name(), colors.back.name())
                 .arg(ratio, 0, 'f', 1);
}

// The view's items in sight, each in the colours it is drawn in.
void itemProblems(const QAbstractItemView& view, QStringList& faint, double minimum)
{
    // A view may have no model yet, and then it has no items to read.
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    const auto* grid = qobject_cast<const GridView*>(&view);
    const QRect sight = view.viewport()->rect();
    // The caps bound the time spent on a big model: items past row 400 or column 60 are not
    // examined. Only direct children of the root index are visited, so a tree's nested items are
    // not.
    const int rows = std::min(model->rowCount(view.rootIndex()), 400);
    const int cols = std::min(model->columnCount(view.rootIndex()), 60);
    // Once five faint items are found in this view the inner loop stops admitting cells, so one
    // badly coloured column yields five lines and not hundreds.
    int reported = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols && reported < 5; ++col) {
            const QModelIndex index = model->index(row, col, view.rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            // visualRect answers in viewport coordinates, which is why it is compared with the
            // viewport's rectangle and not the view's. Items scrolled out of sight are skipped.
            if (text.trimmed().isEmpty() || !view.visualRect(index).intersects(sight))
                continue;
            // The view's own colours are the starting point; the item's roles or the selection
            // replace them below.
            Painted colors{roleColor(view, QPalette::Text), roleColor(view, QPalette::Base)};
            const bool selected = view.selectionModel() && view.selectionModel()->isSelected(index);
            if (grid) {
                // A grid cell takes both colours from the model as colour numbers, with no
                // fallback to the view's palette.
                colors = {winColor(index.data(GridModel::ForeColorRole).toUInt()),
                    winColor(index.data(GridModel::BackColorRole).toUInt())};
                // A grid without selection colours keeps the cell's own colours when selected, so
                // those are the ones to measure.
                if (selected && grid->hasSelectionColors())
                    colors = {roleColor(view, QPalette::HighlightedText), roleColor(view, QPalette::Highlight)};
            } else {
                // The role may hold a colour or a brush, and both convert to a brush. A missing
                // role fails the test and leaves the view's colour in place. For the background, a
                // NoBrush paints nothing, so it is ignored too.
                if (const QVariant fore = index.data(Qt::ForegroundRole); fore.canConvert<QBrush>())
                    colors.text = fore.value<QBrush>().color();
                if (const QVariant back = index.data(Qt::BackgroundRole);
                    back.canConvert<QBrush>() && back.value<QBrush>().style() != Qt::NoBrush)
                    colors.back = back.value<QBrush>().color();
                if (selected)
                    colors = {roleColor(view, QPalette::HighlightedText), roleColor(view, QPalette::Highlight)};
            }
            // report returns nothing, so the growth of the list tells whether this item was added.
            const int before = int(faint.size());
            report(faint, QStringLiteral("%1[%2,%3]").arg(nameOf(view)).arg(row).arg(col), text, colors, minimum);
            reported += int(faint.size()) - before;
        }
}

// Headers are measured in the button colours. Hidden sections are skipped, but sections merely
// scrolled out of sight are still read, up to the first 60.
void headerProblems(const QHeaderView& header, QStringList& faint, double minimum)
{
    const QAbstractItemModel* model = header.model();
    if (!model)
        return;
    const int count = std::min(header.count(), 60);
    for (int section = 0; section < count; ++section) {
        const QString text = model->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty() || header.isSectionHidden(section))
            continue;
        report(faint, QStringLiteral("%1 header %2").arg(nameOf(header)).arg(section), text,
            {roleColor(header, QPalette::ButtonText), roleColor(header, QPalette::Button)}, minimum);
    }
}

// A menu bar's titles are drawn in the button text colour on what the bar stands on.
void menuBarProblems(const QMenuBar& bar, QStringList& faint, double minimum)
{
    // The ampersand marks the shortcut letter and is not shown, so "&File" is reported as "File".
    // text() returns a copy, so the action keeps its marker.
    for (const QAction* action : bar.actions())
        if (action->isVisible() && !action->text().isEmpty())
            report(faint, nameOf(bar), action->text().remove(QLatin1Char('&')),
                {roleColor(bar, QPalette::ButtonText), colorBehind(bar)}, minimum);
}

void tabProblems(const QTabBar& tabs, QStringList& faint, double minimum)
{
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // tabTextColor is invalid unless a colour was set for that tab; the palette's window text
        // colour applies then.
        const QColor own = tabs.tabTextColor(tab);
        const Painted colors{own.isValid() ? own : roleColor(tabs, QPalette::WindowText), colorBehind(tabs)};
        report(faint, QStringLiteral("%1 tab %2").arg(nameOf(tabs)).arg(tab), tabs.tabText(tab), colors, minimum);
    }
}

} // namespace

// Works in two passes: the table fills every group, then the disabled group gets its own shades.
// The order matters, since disabled Text first becomes white like the rest and only then grey;
// swapped, it would end up white.
QPalette darkDesktopPalette()
{
    QPalette dark;
    const QColor grey(0x35, 0x35, 0x35);
    const QColor field(0x2a, 0x2a, 0x2a);
    const QColor disabled(0x7f, 0x7f, 0x7f);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, grey},
        {QPalette::WindowText, Qt::white},
        {QPalette::Base, field},
        {QPalette::AlternateBase, QColor(0x42, 0x42, 0x42)},
        {QPalette::ToolTipBase, grey},
        {QPalette::ToolTipText, Qt::white},
        {QPalette::PlaceholderText, disabled},
        {QPalette::Text, Qt::white},
        {QPalette::Button, grey},
        {QPalette::ButtonText, Qt::white},
        {QPalette::BrightText, Qt::red},
        {QPalette::Link, QColor(0x2a, 0x82, 0xda)},
        {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Light, QColor(0x50, 0x50, 0x50)},
        {QPalette::Midlight, QColor(0x42, 0x42, 0x42)},
        {QPalette::Mid, QColor(0x2c, 0x2c, 0x2c)},
        {QPalette::Dark, QColor(0x23, 0x23, 0x23)},
        {QPalette::Shadow, QColor(0x14, 0x14, 0x14)},
    };
    for (const auto& [role, color] : roles)
        setEveryGroup(dark, role, color);
    for (QPalette::ColorRole role :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText, QPalette::ToolTipText})
        dark.setColor(QPalette::Disabled, role, disabled);
    // A disabled selection turns grey as well, so its grey text does not sit on the blue
    // highlight.
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return dark;
}

// Button text is yellow while window and field text is white, so the colour in a report hints at
// the role: #ffff00 for a button, header or menu title, #ffffff for a label or field.
QPalette highContrastDesktopPalette()
{
    QPalette contrast;
    const QColor yellow(0xff, 0xff, 0x00);
    const QColor disabled(0x3f, 0xf2, 0x3f);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, Qt::black},
        {QPalette::WindowText, Qt::white},
        {QPalette::Base, Qt::black},
        {QPalette::AlternateBase, Qt::black},
        {QPalette::ToolTipBase, Qt::black},
        {QPalette::ToolTipText, yellow},
        {QPalette::PlaceholderText, disabled},
        {QPalette::Text, Qt::white},
        {QPalette::Button, Qt::black},
        {QPalette::ButtonText, yellow},
        {QPalette::BrightText, yellow},
        {QPalette::Link, yellow},
        {QPalette::Highlight, QColor(0x1a, 0xeb, 0xff)},
        {QPalette::HighlightedText, Qt::black},
        {QPalette::Light, Qt::white},
        {QPalette::Midlight, QColor(0x80, 0x80, 0x80)},
        {QPalette::Mid, QColor(0x80, 0x80, 0x80)},
        {QPalette::Dark, QColor(0x80, 0x80, 0x80)},
        {QPalette::Shadow, Qt::white},
    };
    for (const auto& [role, color] : roles)
        setEveryGroup(contrast, role, color);
    // Only these three roles change when disabled; highlighted text stays black on the same
    // highlight colour in every group.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(QPalette::Disabled, role, disabled);
    return contrast;
}

// Sends each control to the reader for its kind and gathers their lines in one list; an empty list
// means nothing fell below the minimum. The window itself is not among its children, so its own
// text is not read.
QStringList faintTexts(const QWidget& window, double minimum)
{
    QStringList faint;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so the window need
        // not be on the screen. Dialogs parented to this window are found as children too, but
        // belong to a window of their own and are left out.
        if (!control->isVisibleTo(&window) || control->window() != &window || !control->isEnabled())
            continue;
        // A QHeaderView is also a QAbstractItemView, so it must be asked for first; otherwise its
        // sections would be read as items.
        if (const auto* header = qobject_cast<const QHeaderView*>(control))
            headerProblems(*header, faint, minimum);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(control))
            itemProblems(*view, faint, minimum);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(control))
            tabProblems(*tabs, faint, minimum);
        else if (const auto* bar = qobject_cast<const QMenuBar*>(control))
            menuBarProblems(*bar, faint, minimum);
        else if (const QString text = shownText(*control); !text.trimmed().isEmpty())
            if (const auto colors = paintedColors(*control))
                report(faint, nameOf(*control), text, *colors, minimum);
    }
    return faint;
}

// Measures rendered pixels and not palette roles. Everything in the area counts, a border or icon
// as much as the text, so pass a narrower area to measure the text alone.
double drawnContrast(QWidget& widget, const QRect& area)
{
    // RGB32 has no transparency, so pixels are counted by their red, green and blue alone.
    const QImage drawn
        = widget.grab(area.isEmpty() ? widget.rect() : area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++counts[drawn.pixel(x, y)];
    // The colour covering the most pixels is taken as the background. With 1900 dark and 100 light
    // pixels, the dark one wins and the light one is measured against it.
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            back = it.key(), most = it.value();
    // 1.0 is the contrast of a colour with itself, so an area of one flat colour returns 1.0.
    // Smoothed letter edges lie between ink and background, so taking the maximum finds the core
    // of the stroke.
    double ratio = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ratio = std::max(ratio, contrastRatio(winColorNumber(QColor(back)), winColorNumber(QColor(it.key()))));
    return ratio;
}

// The old palette is copied in the initialiser, before the body replaces it; read afterwards, it
// would be the new one.
DesktopPalette::DesktopPalette(const QPalette& palette)
    : before_(QApplication::palette())
{
    QApplication::setPalette(palette);
}

// Nested objects must end in the reverse order of their creation, as scopes do, so that each puts
// back the palette it found.
DesktopPalette::~DesktopPalette()
{
    QApplication::setPalette(before_);
}
