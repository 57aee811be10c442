// The PC-DMIS XML execution report: report information from the part data, one feature per
// dimension command and one axis per command that names an axis in a data field.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "ImportXML.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// Where the value of a data field goes: an axis information index or a measured-value index.
struct Slot {
    // None is the default, so a field whose description was not recognised, or has not been read
    // yet, has its value ignored.
    enum Kind { None, Axis, Actual } kind = None;
    long index = 0;
};

// Matches the whole description without regard to case but does not trim it: "Plus Tolerance"
// gives axis information index 4, "measured" gives measured-value index 0.
Slot slotOf(const QString& description)
{
    // The texts must be in lower case, because the description is lowered before the comparison.
    static const struct { const char* text; Slot slot; } table[] = {
        {"axis", {Slot::Axis, 2}},          {"nominal", {Slot::Axis, 3}},   {"plus tolerance", {Slot::Axis, 4}},
        {"minus tolerance", {Slot::Axis, 5}}, {"measured", {Slot::Actual, 0}}, {"deviation", {Slot::Actual, 4}},
        {"bonus", {Slot::Actual, 3}},
    };
    const QString lower = description.toLower();
    for (const auto& t : table)
        if (lower == QLatin1String(t.text))
            return t.slot;
    return Slot{}; // "min", "max" and any other description carry nothing
}

// Keeps one feature open between commands. A dimension command closes the open feature and starts
// another, the commands that follow add axes to it, and it is stored at the next dimension, at
// "end dimension" or at the end of the transaction.
class PCDmisXmlWalk {
public:
    // Reads the sample ID at once, so the engine must already have a staged sample; the engine is
    // held by reference and has to outlive the walk.
    explicit PCDmisXmlWalk(clsAddRemoveFiles& engine) : m_engine(engine), m_sampleID(engine.StagedSample()->SampleID()) {}

    bool run(const pugi::xml_document& document)
    {
        return vq::Trap(Label("AR_ParsePCDmisXMLFeatures"), false, [&] {
            for (const pugi::xml_node& part : document.document_element().children()) {
                if (ar::XmlIs(part, "partdata"))
                    partRead(part);
                else if (ar::XmlIs(part, "executiontransaction")) {
                    for (const pugi::xml_node& command : part.children())
                        if (ar::XmlIs(command, "command") && ar::XmlHasAttribute(command, "type"))
                            commandRead(command);
                    // Stores a feature that is still open, so the last dimension needs no end
                    // command.
                    featureClose();
                }
            }
            return true;
        });
    }

private:
    // Copies the listed part attributes into the report information of the staged sample;
    // attributes outside the table are ignored.
    void partRead(const pugi::xml_node& part)
    {
        static const struct { const char* name; long index; } items[] = {
            {"sourcefilename", 12}, {"partuid", 7}, {"partname", 8}, {"revisionnumber", 9}};
        for (const pugi::xml_attribute& a : part.attributes())
            for (const auto& item : items)
                if (ar::XmlLocalName(a) == QLatin1String(item.name))
                    m_engine.StagedSample()->Sample()->setReportInfo(item.index, AR_ParseXMLStringClean(a.value()));
    }

    // Does nothing when no feature is open, so callers need not check first. Clearing the pointer
    // afterwards also makes commandRead drop axes that come before the next dimension.
    void featureClose()
    {
        if (!m_feature)
            return;
        const std::shared_ptr<clsSampleNew> staged = m_engine.StagedSample();
        staged->FeatureAdd(m_feature, staged->FeatureIDGetNext());
        m_feature.reset();
    }

    // The feature is named by the value of its "reference id" data field.
    void featureName(const pugi::xml_node& command)
    {
        for (const pugi::xml_node& child : command.children()) {
            if (ar::XmlIs(child, "dataarray")) {
                for (const pugi::xml_node& field : child.children()) {
                    if (!ar::XmlIs(field, "datafield"))
                        continue;
                    // The name is parsed when the index attribute is reached, so inside an array
                    // the description and the value have to stand before the index.
                    bool marked = false;
                    QString value;
                    for (const pugi::xml_attribute& a : field.attributes()) {
                        const QString name = ar::XmlLocalName(a);
                        const QString text = AR_ParseXMLStringClean(a.value());
                        if (name == QLatin1String("description") && text.toLower() == QLatin1String("reference id"))
                            marked = true;
                        else if (name == QLatin1String("value"))
                            value = text;
                        else if (name == QLatin1String("index") && marked)
                            m_engine.AR_ParseFeature(value, *m_feature);
                    }
                }
            } else if (ar::XmlIs(child, "datafield")) {
                // Outside an array there is no index to wait for: the value is parsed as soon as
                // it is met, provided the description came before it.
                bool marked = false;
                for (const pugi::xml_attribute& a : child.attributes()) {
                    const QString name = ar::XmlLocalName(a);
                    const QString text = AR_ParseXMLStringClean(a.value());
                    if (name == QLatin1String("description") && text.toLower() == QLatin1String("reference id"))
                        marked = true;
                    else if (name == QLatin1String("value") && marked) {
                        m_engine.AR_ParseFeature(text, *m_feature);
                        marked = false;
                    }
                }
            }
        }
    }

    // Writes one field value to the axis or to the measured values of this sample, which are
    // created on the first value that needs them. An axis with only a nominal and tolerances
    // therefore gets none here.
    void valueSet(clsAxis& axis, const Slot& slot, const QString& value)
    {
        if (slot.kind == Slot::Axis) {
            axis.setAxisInfo(slot.index, value);
            return;
        }
        if (!axis.ActualExists(m_sampleID))
            axis.ActualAdd(std::make_shared<clsActual>(), m_sampleID, false);
        if (slot.index == 3) {
            double bonus = 0;
            // A bonus of 0 is no bonus: it is neither stored nor counted.
            if (ar::ReportNumber(value, bonus) && bonus == 0)
                return;
            // Axis information 6 counts the bonuses: "0.012" raises it from 0 to 1 and is stored
            // below, while "0.000" has already returned. Text that is no number passes the test
            // above and is stored and counted.
            axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
        }
        axis.Actual(m_sampleID)->setActualInfo(slot.index, value);
    }

    // Works in a fixed order: the pending type is set from the command's type, then the feature is
    // opened or closed, then the fields are gathered into an axis, which axisFinish completes with
    // that pending type.
    void commandRead(const pugi::xml_node& command)
    {
        const QString type = ar::XmlAttribute(command, "type").toLower();
        // Cleared for each command, so the type of an earlier command cannot end up on an axis of
        // this one.
        m_engine.PCDPendingType = 0;
        m_engine.PCDPendingTypeName.clear();
        clsFeature scratch;
        // "dimension" has nine letters, so "dimension position" is passed on as "dimension=
        // position". When no feature is open, scratch takes whatever the call writes and is thrown
        // away.
        m_engine.AR_ParseFeaturePCDName(type.left(9) + QLatin1Char('=') + type.mid(9), m_feature ? *m_feature : scratch);
        if (type.left(9) == QLatin1String("dimension")) {
            featureClose();
            m_feature = std::make_shared<clsFeature>();
            featureName(command);
        } else if (type.trimmed() == QLatin1String("end dimension")) {
            // Axes of later commands that are no dimensions belong to no feature.
            featureClose();
        }

        // Stays null until a field described as "axis" is met; values in fields before it have
        // nowhere to go and are dropped.
        std::shared_ptr<clsAxis> axis;
        for (const pugi::xml_node& field : command.children()) {
            if (!ar::XmlIs(field, "datafield"))
                continue;
            // Starts as None for each field, so the description attribute has to precede the value
            // for the value to be used.
            Slot slot;
            for (const pugi::xml_attribute& a : field.attributes()) {
                const QString name = ar::XmlLocalName(a);
                const QString text = AR_ParseXMLStringClean(a.value());
                if (name == QLatin1String("description")) {
                    slot = slotOf(text);
                    // A further "axis" field in the same command starts a new axis that replaces
                    // the one gathered so far.
                    if (slot.kind == Slot::Axis && slot.index == 2)
                        axis = std::make_shared<clsAxis>();
                } else if (name == QLatin1String("value") && axis && slot.kind != Slot::None) {
                    valueSet(*axis, slot, text);
                }
            }
        }
        // Both are needed: an axis without an open feature is dropped, and a command without an
        // axis field adds nothing.
        if (m_feature && axis)
            axisFinish(axis);
    }

    // Settles the axis type first, then the bonus handling, and adds the axis to the feature last,
    // when its values are complete.
    void axisFinish(const std::shared_ptr<clsAxis>& axis)
    {
        const QString name = axis->AxisInfo(2).ToString();
        // An axis named M takes its type from the command when one is pending; other names are
        // looked up among the template's axis names, and an unknown name gets type 0.
        if (name.toUpper() == QLatin1String("M") && m_engine.PCDPendingType != 0) {
            axis->setAxisInfo(11, m_engine.PCDPendingType);
            axis->setAxisInfo(12, m_engine.PCDPendingTypeName);
        } else {
            long kind = 0, index = -1;
            if (m_engine.AR_StringIsAxis(name, kind, index))
                m_engine.AR_ParseAxisInfoSet(name, *axis, kind, index);
            else
                axis->setAxisInfo(11, 0);
        }
        // Read again after the type is settled, so the calls below use the name the axis holds
        // now.
        const QString finalName = axis->AxisInfo(2).ToString();
        AR_ParseAxisBonusApplicable(axis, finalName);
        ar::XmlAxisFinish(m_engine, *m_feature, axis, m_sampleID, finalName);
        m_feature->AxisAdd(axis, m_feature->AxisIDGetNext());
    }

    clsAddRemoveFiles& m_engine;
    const QString m_sampleID;
    // Null between dimensions; commandRead relies on that to tell whether an axis has an owner.
    std::shared_ptr<clsFeature> m_feature;
};

} // namespace

bool clsAddRemoveFiles::AR_DSAddPCDmisXML(const pugi::xml_document& document)
{
    // The walk is built inside the callback and not before it, because its constructor reads the
    // staged sample's ID and that sample must exist by then.
    return vq::Trap(Label("AR_DSAddPCDmisXML"), false, [&] {
        return ar::XmlReportRead(*this, [&] { return PCDmisXmlWalk(*this).run(document); });
    });
}
