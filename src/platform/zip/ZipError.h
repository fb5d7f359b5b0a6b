// The errors the ZIP classes raise to their callers.
#pragma once

#include <QString>

#include <stdexcept>

struct ZipError : std::runtime_error {
    ZipError(qint32 number, const QString& source, const QString& description)
        : std::runtime_error(description.toStdString())
        , number(number)
        , source(source)
        , description(description)
    {
    }
    qint32 number;
    QString source;
    QString description;
};
