// What the workbook reader's parts share of reading their XML: elements and attributes by local
// name, whatever prefix a writer gave them.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <cstring>

namespace xlsxxml {

// The element's name without its namespace prefix: writers may spell "c" as "x:c".
inline const char* localName(const pugi::xml_node& node)
{
    const char* name = node.name();
    for (const char* at = name; *at; ++at)
        if (*at == ':')
            name = at + 1;
    return name;
}

inline bool named(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(localName(node), name) == 0;
}

inline pugi::xml_node child(const pugi::xml_node& parent, const char* name)
{
    for (auto node : parent.children())
        if (node.type() == pugi::node_element && named(node, name))
            return node;
    return {};
}

// The attribute's value by local name ("r:id" is found as "id" in any prefix); "" when absent.
inline const char* attribute(const pugi::xml_node& node, const char* name)
{
    for (auto attr : node.attributes()) {
        const char* full = attr.name();
        const char* local = full;
        for (const char* at = full; *at; ++at)
            if (*at == ':')
                local = at + 1;
        if (std::strcmp(local, name) == 0)
            return attr.value();
    }
    return "";
}

inline QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Parses a part; false with `error` naming the part when it is no XML.
[[nodiscard]] inline bool parse(
    pugi::xml_document& document, const QByteArray& bytes, const QString& partName, QString& error)
{
    const auto result = document.load_buffer(
        bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error = QStringLiteral("its part %1 is damaged").arg(partName);
        return false;
    }
    return true;
}

} // namespace xlsxxml
