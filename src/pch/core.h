// Headers compiled once for every library of logic: the Qt Core and standard headers that
// nearly every file uses. Keep it small and free of Qt Gui and Qt Widgets: every file of the
// logic libraries loads it.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>
