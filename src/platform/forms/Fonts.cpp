// Font stand-ins: Liberation for Arial, Times and Courier, Carlito for Calibri, DejaVu for the rest.
#include "platform/forms/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace {

// One table of these pairs serves two ways of mapping a Windows font name: the lookups by name
// behind mappedFontFamily and windowsFont, and the substitution lists that
// installFontSubstitutions hands to Qt. A name that is not in the table passes through the lookups
// unchanged. The weight is used by windowsFont alone; the other two pass on only the family.
struct FontStandIn {
    const char* windowsName;
    const char* family;
    bool bold;
};

// Longest names first, so that "Arial Rounded MT Bold" is not taken for "Arial".
constexpr FontStandIn standIns[] = {
    {"Arial Rounded MT Bold", "DejaVu Sans Condensed", true}, // near its widths: the menu captions fill their cells
    {"Franklin Gothic Heavy", "DejaVu Sans Condensed", true},
    {"Franklin Gothic Demi", "DejaVu Sans Condensed", true},
    {"Franklin Gothic Medium", "DejaVu Sans Condensed", false},
    {"Franklin Gothic Book", "DejaVu Sans Condensed", false},
    {"Franklin Gothic", "DejaVu Sans Condensed", false},
    {"Times New Roman", "Liberation Serif", false},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Courier New", "Liberation Mono", false},
    {"Lucida Console", "DejaVu Sans Mono", false},
    {"Arial Narrow", "Liberation Sans Narrow", false},
    {"Arial Black", "DejaVu Sans", true},
    {"Comic Sans MS", "DejaVu Sans", false},
    {"Microsoft Sans Serif", "Liberation Sans", false},
    {"Segoe UI", "DejaVu Sans", false},
    {"Calibri", "Carlito", false},
    {"Verdana", "DejaVu Sans", false},
    {"Tahoma", "DejaVu Sans", false},
    {"Georgia", "DejaVu Serif", false},
    {"Arial", "Liberation Sans", false},
};

const FontStandIn* standInFor(const QString& windowsName)
{
    const QString name = windowsName.trimmed();
    // The whole name must match, in any case: "ARIAL" finds "Arial", while "Arial Bold" finds
    // nothing. The pointer returned is into the static table, so it stays valid.
    for (const auto& standIn : standIns)
        if (name.compare(QLatin1String(standIn.windowsName), Qt::CaseInsensitive) == 0)
            return &standIn;
    return nullptr;
}

} // namespace

QString mappedFontFamily(const QString& windowsName)
{
    const FontStandIn* standIn = standInFor(windowsName);
    return standIn ? QString::fromLatin1(standIn->family) : windowsName;
}

int registerProgramFonts(const QString& folder)
{
    int taken = 0;
    const QDir fonts(folder);
    // A file Qt cannot load answers -1 and is left out of the count; a missing folder lists no
    // files and gives 0.
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0)
            ++taken;
    return taken;
}

void installFontSubstitutions()
{
    for (const auto& standIn : standIns)
        QFont::insertSubstitutions(QString::fromLatin1(standIn.windowsName),
            {QString::fromLatin1(standIn.family), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont windowsFont(const QString& name, double pointSize, bool bold)
{
    const FontStandIn* standIn = standInFor(name);
    QFont font(standIn ? QString::fromLatin1(standIn->family) : name);
    font.setPointSizeF(pointSize);
    font.setBold(bold || (standIn && standIn->bold));
    return font;
}
