#pragma once
// Reading helpers of the XML readers: element and attribute names are compared by their local
// name (without a namespace prefix) and without regard to case; a missing value is empty text.

#include <QString>

#include <pugixml.hpp>

namespace ar {

// The name without its namespace prefix, lower-cased.
QString XmlLocalName(const char* name);
inline QString XmlLocalName(const pugi::xml_node& node) { return XmlLocalName(node.name()); }
inline QString XmlLocalName(const pugi::xml_attribute& attribute) { return XmlLocalName(attribute.name()); }
// True for an element whose local name is the given lower-case name.
inline bool XmlIs(const pugi::xml_node& node, const char* lowerName)
{
    return node.type() == pugi::node_element && XmlLocalName(node) == QLatin1String(lowerName);
}
// The value of the first attribute of that local name; empty when there is none.
QString XmlAttribute(const pugi::xml_node& node, const char* lowerName);
bool XmlHasAttribute(const pugi::xml_node& node, const char* lowerName);
// The element's text content (empty when it has none).
inline QString XmlText(const pugi::xml_node& node) { return QString::fromUtf8(node.child_value()); }

} // namespace ar

// The text of an attribute or element value: a null value counts as empty text.
QString AR_ParseXMLStringClean(const char* value);
