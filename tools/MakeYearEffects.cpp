// Build-time tool: computes the year effects of a season from a folder of Lahman CSV files and
// writes them as the C++ source of the shipped year-effect rows (data/schema/ShippedYearEffects.h).
// Usage: tarquel-year-effects <folder with Teams.csv> <year> <output .cpp>
#include "transfer/lahman/LahmanSource.h"
#include "transfer/lahman/YearEffects.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QString cppValue(const Value& value)
{
    if (value.isWholeNumber())
        return QStringLiteral("Value(qint64(%1))").arg(value.toInt64());
    if (value.isNumber()) { // hexadecimal, so that the double is exactly the computed one
        char hex[64];
        std::snprintf(hex, sizeof hex, "%a", value.toDouble());
        return QStringLiteral("Value(%1)").arg(QString::fromLatin1(hex));
    }
    QString text = value.toText();
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("Value(QStringLiteral(\"%1\"))").arg(text);
}

QString cppSource(const std::vector<ComputedYearEffect>& effects, const QString& folder)
{
    QString out;
    out += QStringLiteral("// Generated at build time by tools/MakeYearEffects.cpp from %1: do not edit.\n")
               .arg(QDir(folder).dirName());
    out += QStringLiteral("#include \"data/schema/ShippedYearEffects.h\"\n\n");
    out += QStringLiteral("std::vector<SeedRow> shippedYearEffectRows()\n{\n    std::vector<SeedRow> rows;\n");
    for (const auto& effect : effects) {
        out += QStringLiteral("    rows.push_back(SeedRow{{\n");
        for (const auto& [name, value] : effect.fields)
            out += QStringLiteral("        {QStringLiteral(\"%1\"), %2},\n").arg(name, cppValue(value));
        out += QStringLiteral("    }});\n");
    }
    out += QStringLiteral("    return rows;\n}\n");
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <Lahman CSV folder> <year> <output .cpp>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int year = QString::fromLocal8Bit(argv[2]).toInt();
    const auto result = openLahmanSource(QDir(folder).filePath(QStringLiteral("Teams.csv")));
    if (result.status != LahmanOpenStatus::Loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(result.message));
        return 1;
    }
    for (const QString& warning : result.source->warnings())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    const auto effects = computeYearEffects(result.source->db(), year);
    QSaveFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(cppSource(effects, folder).toUtf8()) < 0
        || !output.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
