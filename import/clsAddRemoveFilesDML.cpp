// The DML reader: one feature per measured feature of the results, one axis per nominal or
// tolerance quantity, the tolerances taken from the document's list of tolerance definitions.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "ImportXML.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basStatistics.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"
#include "clsTolInfo.h"

#include <QHash>

using ar::Label;

namespace {

using TolTable = QHash<QString, std::shared_ptr<clsTolInfo>>;

// The key of a dotted tolerance ID "a.b.KEY_suffix": its third part, upper-cased, cut before
// its first "_"; IDs of another shape have no key.
QString tolKey(const QString& id)
{
    // "1.2.width_07" splits into three parts and gives "WIDTH"; "1.2" gives an empty key. A third
    // part that starts with "_" also ends up empty, so callers must cope with an empty key:
    // featureRead skips it and axisAdd refuses it.
    const QStringList parts = id.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QString();
    QString key = parts[2].trimmed().toUpper();
    const qsizetype underscore = key.indexOf(QLatin1Char('_'));
    if (underscore >= 0)
        key.truncate(underscore);
    return key;
}

// Text and comment nodes are turned away by the type test. The comparison is case-sensitive, so
// the suffix must be written in the case that XmlLocalName returns.
bool endsWith(const pugi::xml_node& node, const char* lowerSuffix)
{
    return node.type() == pugi::node_element && ar::XmlLocalName(node).endsWith(QLatin1String(lowerSuffix));
}

// Creates the sample's record on first use, so that all writers for one sample share it. From then
// on ActualExists is true even if only a deviation was stored, which the "first value stays" test
// in actualRead relies on.
std::shared_ptr<clsActual> actualFor(clsAxis& axis, const QString& sampleID)
{
    if (!axis.ActualExists(sampleID))
        axis.ActualAdd(std::make_shared<clsActual>(), sampleID, false);
    return axis.Actual(sampleID);
}

// Collects the definitions by lower-cased ID. The table stands outside the trapped body and the
// result of the trap is dropped, so what was inserted before an early end of the body is still
// returned.
TolTable tolTableRead(const pugi::xml_document& document)
{
    TolTable table;
    vq::Trap(Label("AR_ParseDMLTolTable"), false, [&] {
        for (const pugi::xml_node& list : document.document_element().children()) {
            if (!ar::XmlIs(list, "tolerance_nominal_list"))
                continue;
            for (const pugi::xml_node& nominal : list.children()) {
                if (!ar::XmlIs(nominal, "tolerance_nominal"))
                    continue;
                auto record = std::make_shared<clsTolInfo>();
                // The ID is trimmed and lower-cased exactly as featureRead does for its
                // tolerance_id elements; if the two differed, knownTolerance would find no record.
                const QString id = ar::XmlAttribute(nominal, "id").trimmed().toLower();
                record->setTolInfo(1, id);
                record->setTolInfo(2, ar::XmlAttribute(nominal, "name"));
                record->setTolInfo(3, ar::XmlAttribute(nominal, "features"));
                for (const pugi::xml_node& part : nominal.children()) {
                    // Slot 5 takes the upper and slot 4 the lower delta, the reverse of the axis
                    // slots, and tolsSet crosses them over. With upper "0.1" and lower "-0.05" the
                    // record holds 5 = "0.1" and 4 = "0.05", and the axis gets 4 = 0.1 and 5 =
                    // 0.05.
                    if (ar::XmlIs(part, "cortol_delta")) {
                        if (ar::XmlHasAttribute(part, "upper_delta"))
                            record->setTolInfo(5, ar::XmlAttribute(part, "upper_delta"));
                        if (ar::XmlHasAttribute(part, "lower_delta")) {
                            QString lower = ar::XmlAttribute(part, "lower_delta").trimmed();
                            double value = 0;
                            // The axis keeps its minus tolerance as a magnitude, so a leading sign
                            // goes, but only when the whole text reads as a number; other text
                            // stays as it was delivered.
                            if (ar::ReportNumber(lower, value) && (lower.startsWith(u'-') || lower.startsWith(u'+')))
                                lower.remove(0, 1);
                            record->setTolInfo(4, lower);
                        }
                    } else if (ar::XmlIs(part, "surface_profile_zone")) {
                        // For a profile, slot 4 is the full width of the zone and slot 6 the part
                        // of it that lies outside; tolsSet turns the two into a plus and a minus
                        // tolerance.
                        if (ar::XmlHasAttribute(part, "tolerance_value"))
                            record->setTolInfo(4, ar::XmlAttribute(part, "tolerance_value"));
                        if (ar::XmlHasAttribute(part, "outer_disposition"))
                            record->setTolInfo(6, ar::XmlAttribute(part, "outer_disposition"));
                    }
                }
                // The first definition of an ID wins.
                if (!table.contains(id))
                    table.insert(id, record);
            }
        }
        return true;
    });
    return table;
}

// Copies a definition to the axis, where slot 4 is the plus and slot 5 the minus tolerance. It may
// run for several axes with the same record, which it leaves unchanged.
bool tolsSet(clsAxis& axis, const clsTolInfo& record)
{
    return vq::TrapOk(Label("AR_ParseAxisDMLTolsSet"), [&] {
        const double zone = vq::LeadingNumber(record.TolInfo(4).ToString());
        const double outer = vq::LeadingNumber(record.TolInfo(6).ToString());
        // A zone of 1.0 with 0.3 outside becomes plus 0.3 and minus 0.7. Without a positive outer
        // part, or with one larger than the zone, a split makes no sense and the slots are copied
        // as they stand.
        if (outer > 0 && zone >= outer) {
            axis.setAxisInfo(5, zone - outer);
            axis.setAxisInfo(4, outer);
        } else {
            axis.setAxisInfo(5, record.TolInfo(4));
            axis.setAxisInfo(4, record.TolInfo(5));
        }
    });
}

// The walk of one document: the maps live for the document and are emptied where it says.
class DmlWalk {
public:
    // The engine is held by reference and must outlive the walk. The table is moved in and stays
    // constant, so the raw pointers handed out by knownTolerance remain valid as long as the walk
    // does.
    DmlWalk(clsAddRemoveFiles& engine, TolTable table) : m_engine(engine), m_table(std::move(table)) {}

    // Handles the direct children of the root in document order. A document without features still
    // gives true; the result tells whether the walk got through, not whether it found anything.
    bool run(const pugi::xml_document& document)
    {
        return vq::Trap(Label("AR_ParseDMLFeatures"), false, [&] {
            for (const pugi::xml_node& part : document.document_element().children()) {
                if (ar::XmlIs(part, "results_header"))
                    headerRead(part);
                else if (ar::XmlIs(part, "feature_list"))
                    for (const pugi::xml_node& feature : part.children())
                        if (ar::XmlIs(feature, "feature"))
                            featureRead(feature);
            }
            return true;
        });
    }

private:
    void headerRead(const pugi::xml_node& header)
    {
        for (const pugi::xml_node& part : header.children()) {
            if (ar::XmlIs(part, "cad_info") || ar::XmlIs(part, "part_program_info")) {
                // The keyword is element name, underscore and attribute name, so attribute "name"
                // of cad_info is looked up as "cad_info_name". The prefix keeps equal attribute
                // names of the two elements apart.
                const QString element = ar::XmlLocalName(part);
                for (const pugi::xml_attribute& a : part.attributes())
                    reportInfoSet(element + QLatin1Char('_') + ar::XmlLocalName(a), AR_ParseXMLStringClean(a.value()));
            } else if (ar::XmlIs(part, "report_data_list")) {
                for (const pugi::xml_node& data : part.children())
                    if (ar::XmlIs(data, "report_data"))
                        for (const pugi::xml_node& qis : data.children())
                            if (ar::XmlIs(qis, "qis_data"))
                                for (const pugi::xml_node& def : qis.children())
                                    if (ar::XmlIs(def, "qis_def"))
                                        reportInfoSet(ar::XmlAttribute(def, "type"), ar::XmlAttribute(def, "value"));
            }
        }
    }

    // Stores the value in each of the slots 1 to 28 that lists the key among its keywords. The
    // inner break leaves only the keyword loop, so one key can fill several slots. Empty values
    // are passed over and cannot blank what an earlier element supplied.
    bool reportInfoSet(const QString& key, const QString& value)
    {
        return vq::TrapOk(Label("AR_ParseAxisDMLReportInfoSet"), [&] {
            if (key.isEmpty() || value.isEmpty())
                return;
            const QString upper = key.toUpper();
            const TemplateSettingsRecord& t = TemplateSettings();
            for (long i = 1; i <= 28; ++i) {
                const ReportInfoItem& item = t.ReportInfoItems[static_cast<std::size_t>(i)];
                // KeywordsUpper is an inclusive index, not a count; the second test keeps the loop
                // inside the list if that index runs past its end.
                for (long k = 0; k <= item.KeywordsUpper && k < static_cast<long>(item.Keywords.size()); ++k)
                    if (item.Keywords[static_cast<std::size_t>(k)].TextUpper == upper) {
                        m_engine.StagedSample()->Sample()->setReportInfo(i, value);
                        break;
                    }
            }
        });
    }

    // A new axis of the quantity; empty (and no key) for an empty name.
    QString axisAdd(clsFeature& feature, const QString& name, const QString& nominal, QString& key)
    {
        // Cleared ahead of the trapped body, so that whenever no axis is made the caller sees an
        // empty key and not one left from an earlier call.
        key.clear();
        return vq::Trap(Label("AR_ParseAxisDML"), QString(), [&] {
            if (name.isEmpty())
                return QString();
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, name);
            axis->setAxisInfo(3, nominal);
            // XML gives a quantity name and no label match, so the call gets kind 0 and index -1,
            // values that a match against the template's label lists never yields.
            long index = -1;
            m_engine.AR_ParseAxisInfoSet(name, *axis, 0, index);
            // Slot 11 still at zero means that the name led to no axis type. The axis is then kept
            // under its own XML name with type 3 instead of being dropped.
            if (axis->AxisInfo(11).ToLong() == 0) {
                axis->setAxisInfo(2, name);
                axis->setAxisInfo(11, 3);
            }
            // The ID is kept in a variable because the callers need it: nominalRead maps the
            // quantity name to it, and toleranceActualRead fetches the new axis by it.
            const QString id = feature.AxisIDGetNext();
            feature.AxisAdd(axis, id);
            key = name.toUpper();
            return id;
        });
    }

    // Looks up in two steps, from the short key to the full ID of the applied tolerance and from
    // there to its definition. Null covers both a key that is not applied and an ID without a
    // definition.
    const clsTolInfo* knownTolerance(const QString& key) const
    {
        const auto mapped = m_tolKeys.constFind(key);
        if (mapped == m_tolKeys.cend())
            return nullptr;
        const auto record = m_table.constFind(*mapped);
        return record == m_table.cend() ? nullptr : record->get();
    }

    // Reads one feature in the order of its child elements, and that order matters: applied
    // tolerances must come before the nominals that use them, and nominals before the actuals that
    // look up their axes.
    void featureRead(const pugi::xml_node& element)
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(2, ar::XmlAttribute(element, "name"));
        feature->setFeatureInfo(3, 1);
        const QString sampleID = m_engine.StagedSample()->SampleID();
        for (const pugi::xml_node& part : element.children()) {
            if (ar::XmlIs(part, "applied_tolerances")) {
                m_tolKeys.clear();
                for (const pugi::xml_node& id : part.children())
                    if (ar::XmlIs(id, "tolerance_id")) {
                        const QString full = ar::XmlAttribute(id, "id").trimmed().toLower();
                        const QString key = tolKey(full);
                        if (!key.isEmpty() && !m_tolKeys.contains(key))
                            m_tolKeys.insert(key, full);
                    }
            } else if (ar::XmlIs(part, "tolerance_actual_list")) {
                for (const pugi::xml_node& actual : part.children())
                    if (ar::XmlIs(actual, "tolerance_actual"))
                        toleranceActualRead(*feature, actual, sampleID);
            } else if (endsWith(part, "feature")) {
                const QString local = ar::XmlLocalName(part);
                // The 7 is the length of "feature": "circle_feature" leaves "circle_", then
                // "circle", and the feature name gets " - circle" appended. An element named just
                // "feature" leaves nothing and adds no suffix.
                const QString kind = local.left(local.size() - 7).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
                if (!kind.isEmpty())
                    feature->setFeatureInfo(2, feature->FeatureInfo(2).ToString() + QStringLiteral(" - ") + kind);
                for (const pugi::xml_node& geometry : part.children()) {
                    if (endsWith(geometry, "feature_nominal"))
                        nominalRead(*feature, geometry);
                    else if (endsWith(geometry, "feature_actual"))
                        actualRead(*feature, geometry, sampleID);
                }
            }
        }
        // Runs after all children have been read, because a deviation delivered in
        // tolerance_actual_list must take precedence; analyze computes one only where that slot is
        // still blank.
        for (const QString& axisID : feature->AxisKeys())
            analyze(*feature, feature->Axis(axisID), sampleID);
        // The feature is handed to the sample last, when its axes are complete, and its ID is
        // drawn directly before the insertion.
        const std::shared_ptr<clsSampleNew> staged = m_engine.StagedSample();
        staged->FeatureAdd(feature, staged->FeatureIDGetNext());
    }

    bool skipped(const pugi::xml_node& child) const
    {
        return child.type() != pugi::node_element || m_engine.AR_LineIsSkipLine(ar::XmlLocalName(child));
    }

    void nominalRead(clsFeature& feature, const pugi::xml_node& nominal)
    {
        // The map serves the nominal block being read, so names from an earlier block must not
        // catch the actuals that follow this one.
        m_axes.clear();
        const auto quantity = [&](const QString& name, const QString& value) {
            QString key;
            const QString id = axisAdd(feature, name, value, key);
            if (id.isEmpty())
                return;
            // A repeated quantity still gets its own axis, but the first one keeps the key and
            // with it the actual values. Tolerances are set on each of them, since they go by the
            // new ID.
            if (!m_axes.contains(key))
                m_axes.insert(key, id);
            if (const clsTolInfo* record = knownTolerance(key))
                if (const std::shared_ptr<clsAxis> axis = feature.Axis(id))
                    tolsSet(*axis, *record);
        };
        for (const pugi::xml_node& child : nominal.children()) {
            if (skipped(child))
                continue;
            // An element with attributes gives one axis per attribute, so x="1" y="2" makes two
            // axes, and its text is ignored. Without attributes the element's own name and text
            // form the quantity. actualRead makes the same distinction, which lets the names meet.
            if (child.first_attribute()) {
                for (const pugi::xml_attribute& a : child.attributes())
                    quantity(ar::XmlLocalName(a), AR_ParseXMLStringClean(a.value()));
            } else {
                quantity(ar::XmlLocalName(child), ar::XmlText(child));
            }
        }
    }

    // The key must be upper-cased, as axisAdd returns it. Beyond the lookup, the ID is checked
    // against this feature, so a map entry without an axis here gives null.
    std::shared_ptr<clsAxis> mappedAxis(const clsFeature& feature, const QString& key) const
    {
        const auto id = m_axes.constFind(key);
        if (id == m_axes.cend() || !feature.AxisExists(*id))
            return nullptr;
        return feature.Axis(*id);
    }

    void actualRead(clsFeature& feature, const pugi::xml_node& actual, const QString& sampleID)
    {
        for (const pugi::xml_node& child : actual.children()) {
            if (skipped(child))
                continue;
            if (child.first_attribute()) {
                // The first value of a quantity stays.
                for (const pugi::xml_attribute& a : child.attributes())
                    if (const std::shared_ptr<clsAxis> axis = mappedAxis(feature, ar::XmlLocalName(a).toUpper()))
                        if (!axis->ActualExists(sampleID))
                            actualFor(*axis, sampleID)->setActualInfo(0, AR_ParseXMLStringClean(a.value()));
                continue;
            }
            QString key = ar::XmlLocalName(child).toUpper();
            const QString value = ar::XmlText(child);
            long slot = 0;
            // "DIAMETER_MIN" loses four characters, the underscore included, and its value goes to
            // slot 2 of DIAMETER; "_MAX" goes to slot 1 in the same way. Slot 0 is the measured
            // value itself.
            if (!value.isEmpty() && key.endsWith(QLatin1String("MIN"))) {
                key.chop(4);
                slot = 2;
            } else if (!value.isEmpty() && key.endsWith(QLatin1String("MAX"))) {
                key.chop(4);
                slot = 1;
            }
            // Unlike the attribute form above, a value given as element text replaces one that was
            // already stored in the slot.
            if (const std::shared_ptr<clsAxis> axis = mappedAxis(feature, key))
                actualFor(*axis, sampleID)->setActualInfo(slot, value);
        }
    }

    // Attaches a deviation to the axis whose name equals the key in defined_by, for example a
    // diameter read from the nominals, or makes an axis for tolerances that have no quantity of
    // their own.
    void toleranceActualRead(clsFeature& feature, const pugi::xml_node& element, const QString& sampleID)
    {
        const QString key = tolKey(ar::XmlAttribute(element, "defined_by").trimmed().toLower());
        std::shared_ptr<clsAxis> axis = mappedAxis(feature, key);
        bool made = false;
        // The new axis has nominal 0, so its deviation and its measured value are the same number.
        // It is not entered in m_axes, so a further element with the same key makes another axis.
        if (!axis && !m_axes.contains(key)) {
            QString newKey;
            const QString id = axisAdd(feature, key, QStringLiteral("0"), newKey);
            if (!id.isEmpty()) {
                axis = feature.Axis(id);
                if (const clsTolInfo* record = knownTolerance(key))
                    tolsSet(*axis, *record);
                made = true;
            }
        }
        if (!axis)
            return;
        for (const pugi::xml_node& child : element.children()) {
            if (!endsWith(child, "actual"))
                continue;
            const QString deviation = ar::XmlAttribute(child, "deviation");
            // Only an axis made here takes the deviation as its measured value; on an axis from
            // the nominals it would stand in for a real measurement. If several children carry
            // deviations, the first stays as the value and the last as the deviation.
            if (made && !axis->ActualExists(sampleID))
                actualFor(*axis, sampleID)->setActualInfo(0, deviation);
            // An axis measured elsewhere without a value for this report still keeps its deviation.
            actualFor(*axis, sampleID)->setActualInfo(4, deviation);
        }
    }

    // Completes one axis once all its values are in. The deviation is computed only when it is
    // blank and both nominal and measured value are present, so a delivered one is never
    // overwritten.
    bool analyze(clsFeature& feature, const std::shared_ptr<clsAxis>& axis, const QString& sampleID)
    {
        return vq::TrapOk(Label("AR_ParseAxisDMLAnalyze"), [&] {
            if (!axis)
                return;
            if (const std::shared_ptr<clsActual> actual = axis->Actual(sampleID))
                if (ar::IsBlank(actual->ActualInfo(4)) && !ar::IsBlank(actual->ActualInfo(0)) && !ar::IsBlank(axis->AxisInfo(3)))
                    actual->setActualInfo(4, STMiscStatDevFNom(axis->AxisInfo(3), actual->ActualInfo(0)));
            const QString name = axis->AxisInfo(2).ToString();
            ar::XmlAxisFinish(m_engine, feature, axis, sampleID, name);
            // The match ID is created from the axis itself and therefore comes last, after
            // XmlAxisFinish has worked on it.
            axis->setAxisInfo(0, DIAXMatchIDCreate(axis));
        });
    }

    clsAddRemoveFiles& m_engine;
    const TolTable m_table;
    QHash<QString, QString> m_tolKeys; // tolerance key -> full tolerance ID
    QHash<QString, QString> m_axes;    // upper-cased quantity name -> axis ID in the feature
};

} // namespace

bool clsAddRemoveFiles::AR_DSAddDML(const pugi::xml_document& document)
{
    return vq::Trap(Label("AR_DSAddDML"), false, [&] {
        // The definitions are read in full before the walk starts, so a feature may refer to a
        // tolerance that stands later in the document. The callback below borrows walk and
        // document and must run within the call.
        DmlWalk walk(*this, tolTableRead(document));
        return ar::XmlReportRead(*this, [&] { return walk.run(document); });
    });
}
