// Cell styles and the colours a workbook names.
#include "platform/xlsx/XlsxStyles.h"

#include "platform/xlsx/XlsxXml.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

using namespace xlsxxml;

namespace {

// Indexed colours 64 and 65 are the system's text and window colours: automatic, not a colour of
// the cell's own.
constexpr int SystemForegroundIndex = 64;

// The theme's colour elements in the order cells number them (light before dark).
const char* const ThemeSlots[] = {
    "lt1", "dk1", "lt2", "dk2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"};

std::optional<std::uint32_t> hexColor(const QString& hex)
{
    // The last six digits are used, so a value with alpha in front, such as "FF1F497D", gives
    // 0x1F497D. Shorter text and text that is not hexadecimal give nothing.
    if (hex.size() < 6)
        return std::nullopt;
    bool ok = false;
    const std::uint32_t value = hex.right(6).toUInt(&ok, 16);
    return ok ? std::optional<std::uint32_t>(value) : std::nullopt;
}

// The colours a styles part resolves against.
struct ColorTables {
    std::vector<std::uint32_t> indexed;
    XlsxThemeColors theme;

    // A colour element (fgColor, bgColor, a font's color): nothing for an automatic colour, a
    // system colour or one that names no entry.
    std::optional<std::uint32_t> resolve(const pugi::xml_node& color) const
    {
        if (!color || color.attribute("auto").as_bool(false))
            return std::nullopt;
        std::optional<std::uint32_t> rgb;
        // The first attribute present decides, in the order rgb, indexed, theme. A stated rgb that
        // cannot be read gives no colour; the other two are not tried after it.
        if (const char* stated = attribute(color, "rgb"); *stated) {
            rgb = hexColor(text(stated));
        } else if (const char* index = attribute(color, "indexed"); *index) {
            const int entry = color.attribute("indexed").as_int(-1);
            // The table has entries 0 to 63, so the system indexes 64 and above leave the colour
            // unset.
            if (entry >= 0 && entry < int(indexed.size()) && entry < SystemForegroundIndex)
                rgb = indexed[size_t(entry)];
        } else if (const char* themeIndex = attribute(color, "theme"); *themeIndex) {
            const int entry = color.attribute("theme").as_int(-1);
            if (entry >= 0 && entry < int(theme.size()))
                rgb = theme[size_t(entry)];
        }
        const double tint = color.attribute("tint").as_double(0);
        // The tint is applied last, to whichever source gave the colour; without a base colour
        // there is nothing to tint.
        if (rgb && tint != 0)
            rgb = tintedColor(*rgb, tint);
        return rgb;
    }
};

// Hue, luminance and saturation in whole steps of 0 to 240, as the system's colour routines keep
// them: what a spreadsheet computes a tinted colour with.
constexpr int HlsMax = 240;
constexpr int RgbMax = 255;

struct Hls {
    // Greys have no hue of their own and keep this value, 160. toRgb does not look at the hue when
    // the saturation is 0.
    int hue = HlsMax * 2 / 3;
    int luminance = 0;
    int saturation = 0;
};

// All steps are integer divisions with half the divisor added for rounding, and the results depend
// on that exact order. For 0x4F81BD the channels are 79, 129 and 189: luminance (268 * 240 + 255)
// / 510 = 126, saturation (110 * 240 + 121) / 242 = 109, and hue 160 + 22 - 40 = 142.
Hls toHls(std::uint32_t rgb)
{
    const int r = int((rgb >> 16) & 0xff);
    const int g = int((rgb >> 8) & 0xff);
    const int b = int(rgb & 0xff);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    Hls hls;
    hls.luminance = ((high + low) * HlsMax + RgbMax) / (2 * RgbMax);
    // Equal channels mean a grey. Returning here also keeps the divisions below from dividing by a
    // range of zero.
    if (high == low)
        return hls;
    const int range = high - low;
    if (hls.luminance <= HlsMax / 2)
        hls.saturation = (range * HlsMax + (high + low) / 2) / (high + low);
    else
        hls.saturation = (range * HlsMax + (2 * RgbMax - high - low) / 2) / (2 * RgbMax - high - low);
    // Gives how far a channel lies below the highest one, in steps of 0 to 40, a sixth of the hue
    // circle: the lowest channel gives 40, the highest 0.
    const auto delta = [&](int channel) { return ((high - channel) * (HlsMax / 6) + range / 2) / range; };
    if (r == high)
        hls.hue = delta(b) - delta(g);
    else if (g == high)
        hls.hue = HlsMax / 3 + delta(r) - delta(b);
    else
        hls.hue = 2 * HlsMax / 3 + delta(g) - delta(r);
    // Only the red branch can go below zero. Magenta, 0xFF00FF, gives 0 - 40 = -40 and wraps to
    // 200.
    if (hls.hue < 0)
        hls.hue += HlsMax;
    if (hls.hue > HlsMax)
        hls.hue -= HlsMax;
    return hls;
}

// Gives one channel's level, on the 0 to 240 scale, for a position on the hue circle. The level
// rises from low to high over 0 to 40, stays high up to 120, falls back over 120 to 160 and stays
// low for the rest. The 20 added before each division by 40 rounds to the nearest step.
int hueChannel(int low, int high, int hue)
{
    // toRgb asks for the hue plus and minus a third of the circle, so the position may lie up to
    // 80 steps outside it and is wrapped once.
    if (hue < 0)
        hue += HlsMax;
    if (hue > HlsMax)
        hue -= HlsMax;
    if (hue < HlsMax / 6)
        return low + ((high - low) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2)
        return high;
    if (hue < 2 * HlsMax / 3)
        return low + ((high - low) * (2 * HlsMax / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return low;
}

std::uint32_t toRgb(const Hls& hls)
{
    const auto channel = [](int value) { return std::uint32_t(std::clamp(value, 0, RgbMax)); };
    // A grey has three equal channels, and this division truncates where the coloured path rounds:
    // luminance 180 gives 180 * 255 / 240 = 191, so 0xBFBFBF.
    if (hls.saturation == 0) {
        const std::uint32_t grey = channel(hls.luminance * RgbMax / HlsMax);
        return (grey << 16) | (grey << 8) | grey;
    }
    // The two levels lie evenly around the luminance. For hue 142, luminance 171 and saturation
    // 109, high is 171 + 109 - 78 = 202 and low is 342 - 202 = 140; red takes 140, green 168 and
    // blue 202, which scale to 149, 179 and 215, so 0x95B3D7.
    const int high = hls.luminance <= HlsMax / 2
        ? (hls.luminance * (HlsMax + hls.saturation) + HlsMax / 2) / HlsMax
        : hls.luminance + hls.saturation - (hls.luminance * hls.saturation + HlsMax / 2) / HlsMax;
    const int low = 2 * hls.luminance - high;
    const auto scaled = [&](int hue) { return channel((hueChannel(low, high, hue) * RgbMax + HlsMax / 2) / HlsMax); };
    return (scaled(hls.hue + HlsMax / 3) << 16) | (scaled(hls.hue) << 8) | scaled(hls.hue - HlsMax / 3);
}

} // namespace

XlsxThemeColors defaultThemeColors()
{
    return {0xFFFFFF, 0x000000, 0xEEECE1, 0x1F497D, 0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646,
        0x0000FF, 0x800080};
}

XlsxThemeColors readThemeColors(const QByteArray& themeXml)
{
    // Starting from the standard colours means that a slot which is absent or unreadable below
    // simply keeps its default.
    XlsxThemeColors colors = defaultThemeColors();
    pugi::xml_document document;
    QString error;
    // The parse error is dropped on purpose of the contract: a theme that is no XML yields the
    // standard colours and does not fail the workbook.
    if (!parse(document, themeXml, QStringLiteral("theme"), error))
        return colors;
    const auto scheme = child(child(child(document, "theme"), "themeElements"), "clrScheme");
    for (size_t slot = 0; slot < colors.size(); ++slot) {
        const auto entry = child(scheme, ThemeSlots[slot]);
        std::optional<std::uint32_t> rgb;
        // A slot holds either a stated RGB or a system colour. For a system colour the value saved
        // in the file is taken, so the result does not depend on the machine reading it.
        if (const auto stated = child(entry, "srgbClr"))
            rgb = hexColor(text(attribute(stated, "val")));
        else if (const auto system = child(entry, "sysClr"))
            rgb = hexColor(text(attribute(system, "lastClr")));
        if (rgb)
            colors[slot] = *rgb;
    }
    return colors;
}

const std::array<std::uint32_t, 64>& legacyIndexedColors()
{
    // A function-local static, so the returned reference stays valid for the rest of the program's
    // run.
    static const std::array<std::uint32_t, 64> palette = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 0-7
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 8-15
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, // 16-23
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, // 24-31
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, // 32-39
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, // 40-47
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, // 48-55
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333, // 56-63
    };
    return palette;
}

std::uint32_t tintedColor(std::uint32_t rgb, double tint)
{
    if (tint == 0)
        return rgb;
    tint = std::clamp(tint, -1.0, 1.0);
    Hls hls = toHls(rgb);
    // Above zero this comes to luminance * (1 - tint) + 240 * tint. For 0x4F81BD with tint 0.4 it
    // is 126 * 0.6 + 96 = 171.6. For white with tint -0.25 it is 240 * 0.75 = 180. A tint of -1
    // gives 0 and a tint of 1 gives 240.
    const double luminance
        = tint < 0 ? hls.luminance * (1 + tint) : hls.luminance * (1 - tint) + (HlsMax - HlsMax * (1 - tint));
    // The luminance is cut to a whole step, not rounded: 171.6 becomes 171. Rounding here would
    // shift the resulting colours.
    hls.luminance = std::clamp(int(luminance), 0, HlsMax);
    return toRgb(hls);
}

std::uint32_t colorNumberOfRgb(std::uint32_t rgb)
{
    // Swaps the red and blue bytes, so 0x1F497D becomes 0x7D491F. Applying it twice gives the
    // original colour back.
    return ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
}

// The tables of fonts, borders and fills are read first, each in document order, because a cell
// style names its entries by position. Styles are appended to `styles`, which is not cleared here.
// Sizes and tints go through pugixml's number conversion, so the caller has to have C number
// formatting in force.
bool readCellStyles(const QByteArray& stylesXml, const XlsxThemeColors& theme, const QString& partName,
    std::vector<XlsxCellStyle>& styles, QString& error, QString& damage)
{
    pugi::xml_document document;
    if (!parse(document, stylesXml, partName, error))
        return false;
    const auto styleSheet = child(document, "styleSheet");

    ColorTables colors;
    colors.theme = theme;
    const auto& legacy = legacyIndexedColors();
    // The workbook's own palette replaces the legacy one by position, so a shorter list leaves the
    // remaining entries as they were.
    colors.indexed.assign(legacy.begin(), legacy.end());
    if (const auto own = child(child(styleSheet, "colors"), "indexedColors")) {
        size_t entry = 0;
        for (auto color : own.children()) {
            if (!named(color, "rgbColor"))
                continue;
            // An unreadable entry keeps the legacy colour, yet still counts below; otherwise all
            // later entries would move up by one index.
            if (entry < colors.indexed.size())
                colors.indexed[entry] = hexColor(text(attribute(color, "rgb"))).value_or(colors.indexed[entry]);
            ++entry;
        }
    }

    // Holds only the formats the part declares. A style that names a built-in format id not
    // declared here gets an empty numberFormat.
    QHash<int, QString> formatCodes;
    for (auto format : child(styleSheet, "numFmts").children())
        if (named(format, "numFmt"))
            formatCodes.insert(format.attribute("numFmtId").as_int(), text(format.attribute("formatCode").value()));
    std::vector<XlsxCellStyle> fonts;
    // Fonts are kept as partly filled cell styles, so that a style below can start as a copy of
    // its font.
    for (auto font : child(styleSheet, "fonts").children()) {
        if (!named(font, "font"))
            continue;
        XlsxCellStyle style;
        const auto bold = child(font, "b");
        // The element alone switches bold on; only a val that reads as false switches it off.
        style.bold = bold && bold.attribute("val").as_bool(true);
        style.fontSize = child(font, "sz").attribute("val").as_double(0);
        style.fontColor = colors.resolve(child(font, "color"));
        style.fontName = text(child(font, "name").attribute("val").value());
        fonts.push_back(style);
    }
    std::vector<std::array<QString, 4>> borders; // top, bottom, left, right
    for (auto border : child(styleSheet, "borders").children()) {
        if (!named(border, "border"))
            continue;
        borders.push_back(
            {text(attribute(child(border, "top"), "style")), text(attribute(child(border, "bottom"), "style")),
                text(attribute(child(border, "left"), "style")), text(attribute(child(border, "right"), "style"))});
    }
    struct Fill {
        QString pattern;
        std::optional<std::uint32_t> color;
    };
    std::vector<Fill> fills;
    for (auto fill : child(styleSheet, "fills").children()) {
        if (!named(fill, "fill"))
            continue;
        // A fill without a patternFill, such as a gradient, yields an empty pattern and no colour,
        // but is still added so that later fills keep their index.
        const auto patternFill = child(fill, "patternFill");
        Fill read;
        read.pattern = text(attribute(patternFill, "patternType"));
        // A stated "none" and a missing pattern are made the same, so an empty pattern is the one
        // sign of no fill.
        if (read.pattern == QLatin1String("none"))
            read.pattern.clear();
        // A solid fill is drawn in its foreground colour; a pattern shows its background colour
        // between its lines, and that is the cell's colour.
        if (read.pattern == QLatin1String("solid"))
            read.color = colors.resolve(child(patternFill, "fgColor"));
        else if (!read.pattern.isEmpty())
            read.color = colors.resolve(child(patternFill, "bgColor"));
        fills.push_back(read);
    }
    // Keeps the first problem only, and reading goes on: damage does not make the function return
    // false.
    const auto lacks = [&](const char* what, std::size_t index) {
        if (damage.isEmpty())
            damage
                = QStringLiteral("its part %1 names %2 %3, which it does not have").arg(partName).arg(what).arg(index);
    };
    for (auto xf : child(styleSheet, "cellXfs").children()) {
        if (!named(xf, "xf"))
            continue;
        XlsxCellStyle style;
        const auto fontId = std::size_t(xf.attribute("fontId").as_uint(0));
        // This assignment replaces the whole style, so it has to come before the fill, border and
        // alignment are set. An absent fontId means entry 0 and counts as damage only when the
        // attribute is actually there; fills and borders follow the same rule.
        if (fontId < fonts.size())
            style = fonts[fontId];
        else if (xf.attribute("fontId"))
            lacks("font", fontId);
        const auto fillId = std::size_t(xf.attribute("fillId").as_uint(0));
        if (fillId < fills.size()) {
            style.fillPattern = fills[fillId].pattern;
            style.fill = fills[fillId].color;
        } else if (xf.attribute("fillId")) {
            lacks("fill", fillId);
        }
        const auto borderId = std::size_t(xf.attribute("borderId").as_uint(0));
        if (borderId < borders.size()) {
            style.top = borders[borderId][0];
            style.bottom = borders[borderId][1];
            style.left = borders[borderId][2];
            style.right = borders[borderId][3];
        } else if (xf.attribute("borderId")) {
            lacks("border", borderId);
        }
        style.horizontal = text(attribute(child(xf, "alignment"), "horizontal"));
        // The style is appended even when something it names is missing, because cells refer to
        // styles by position and a skipped one would shift all that follow.
        style.numberFormat = formatCodes.value(xf.attribute("numFmtId").as_int(0));
        styles.push_back(style);
    }
    return true;
}
