#pragma once
// Reading helpers of the XML readers: element and attribute names are compared by their local
// name (without a namespace prefix) and without regard to case; a missing value is empty text.

#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>

class clsAddRemoveFiles;
class clsAxis;
class clsFeature;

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

// A report read into the staged sample: its sample ID asked for ("No sample id found." when
// there is none), the walk run, and a report without features named ("No measurement data
// found."): a file that gives nothing is no imported file.
bool XmlReportRead(clsAddRemoveFiles& engine, const std::function<bool()>& walk);
// The rules every XML report axis passes once its values are in: nominal as plus tolerance,
// deviation as measured value, unilateral tolerances, GD&T text, profiles, nominal as empty
// and the worst-case values.
void XmlAxisFinish(clsAddRemoveFiles& engine, clsFeature& feature, const std::shared_ptr<clsAxis>& axis,
                   const QString& sampleID, const QString& name);

} // namespace ar

// The text of an attribute or element value: a null value counts as empty text.
QString AR_ParseXMLStringClean(const char* value);
