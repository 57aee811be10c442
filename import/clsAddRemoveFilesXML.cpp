// The XML road of the import: the file loaded as an XML document (never a DTD, never an
// external entity), the dispatch to the reader of its kind, and the specification XML reader,
// which turns a drawing-characteristics file into one feature per characteristic.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "ImportXML.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"
#include "clsSampleNew.h"

#include <QFileInfo>

#include <cmath>

using ar::Label;

namespace ar {

// Cuts everything up to the last colon and lower-cases the rest, so "x:PLUS_TOL" gives "plus_tol".
// Callers must therefore compare with lower-case literals.
QString XmlLocalName(const char* name)
{
    QString n = QString::fromUtf8(name);
    const qsizetype colon = n.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        n.remove(0, colon + 1);
    return n.toLower();
}

// Takes the first attribute in document order whose local name matches. An absent attribute and
// one with an empty value both come back as a string without characters; XmlHasAttribute tells the
// two apart.
QString XmlAttribute(const pugi::xml_node& node, const char* lowerName)
{
    for (const pugi::xml_attribute& a : node.attributes())
        if (XmlLocalName(a) == QLatin1String(lowerName))
            return AR_ParseXMLStringClean(a.value());
    return QString();
}

bool XmlHasAttribute(const pugi::xml_node& node, const char* lowerName)
{
    for (const pugi::xml_attribute& a : node.attributes())
        if (XmlLocalName(a) == QLatin1String(lowerName))
            return true;
    return false;
}

// Frames the walk of an XML reader: the sample id is settled first, then the walk fills the staged
// sample, then the features are counted. A walk that returns false ends the read without a warning
// from here, so the walk has to report its own reason.
bool XmlReportRead(clsAddRemoveFiles& engine, const std::function<bool()>& walk)
{
    const QString sampleID = engine.AR_SMGetID();
    if (sampleID.isEmpty()) {
        engine.AR_MsgWarning(QStringLiteral("No sample id found."));
        return false;
    }
    // Set before the walk, so that code run by the walk already finds the id on the staged sample.
    engine.StagedSample()->setSampleID(sampleID);
    if (!walk())
        return false;
    if (engine.StagedSample()->FeatureCount() == 0) {
        engine.AR_MsgWarning(QStringLiteral("No measurement data found."));
        return false;
    }
    return true;
}

// The steps share one axis and each works on what the steps before it left there, so moving a call
// changes the input of the later ones. The axis must already carry the values read from the file.
void XmlAxisFinish(clsAddRemoveFiles& engine, clsFeature& feature, const std::shared_ptr<clsAxis>& axis,
                   const QString& sampleID, const QString& name)
{
    engine.AR_ParseAxisNomAsPTol(*axis);
    engine.AR_ParseAxisDevAsMeas(*axis, sampleID);
    engine.AR_ParseAxisUnilateralasZero(*axis, name);
    engine.AR_ParseAxisGDTInfo(*axis, false);
    DIAXParseProfile(feature, *axis, sampleID, name);
    engine.AR_ParseAxisNomAsEmpty(*axis);
    DIACTSetMMMeasWC(axis, sampleID);
}

} // namespace ar

// A null pointer gives an empty string; other input is decoded as UTF-8.
QString AR_ParseXMLStringClean(const char* value)
{
    return vq::Trap(Label("AR_ParseXMLStringClean"), QString(),
                    [&] { return value ? QString::fromUtf8(value) : QString(); });
}

namespace {

// A drawing may say "1000000000X": more places than anyone inspects would only fill memory.
constexpr long kMaxOccurrences = 1000;

const QString kNotSpecification = QStringLiteral("The specified file is not a valid xml specification file.");

// Entities declared in a document type are never expanded; their references stay as written.
bool declaresEntities(const pugi::xml_document& document)
{
    // pugixml puts a doctype node in the tree when the load asked for it; without that node the
    // loop finds nothing and the answer is false. XML keywords are case-sensitive, so the exact
    // spelling is enough.
    for (const pugi::xml_node& n : document.children())
        if (n.type() == pugi::node_doctype && QString::fromUtf8(n.value()).contains(QLatin1String("<!ENTITY")))
            return true;
    return false;
}

// Compares without regard to case: "Radial" becomes "Rad." and "NA" becomes empty. A subtype that
// is not in the table is returned as it was written, with its own casing.
QString specType(const QString& subtype)
{
    static const struct { const char* from; const char* to; } table[] = {
        {"LENGTH", "Dim."}, {"RADIAL", "Rad."}, {"DIAMETER", "Dia."}, {"FLATNESS", "Flat."}, {"POSITION", "TP"}, {"NA", ""},
    };
    const QString upper = subtype.toUpper();
    for (const auto& t : table)
        if (upper == QLatin1String(t.from))
            return QString::fromLatin1(t.to);
    return subtype;
}

// "REF" and "BASIC" make the tolerance empty and mark the axis; other texts lose their sign.
void toleranceRead(QString& tolerance, QChar sign, QString& note, bool& reference, bool& basic)
{
    // The keyword has to be the whole text, in any casing. With the sign '+', "+0.05" becomes
    // "0.05". The note is overwritten by a keyword and left alone otherwise, so it can carry over
    // from one call to the next.
    const QString upper = tolerance.toUpper();
    if (upper == QLatin1String("REF")) {
        note = QStringLiteral("REF");
        tolerance.clear();
        reference = true;
    } else if (upper == QLatin1String("BASIC")) {
        note = QStringLiteral("BASIC");
        tolerance.clear();
        basic = true;
    } else {
        tolerance.remove(sign);
    }
}

// An empty text becomes an empty Variant instead of an empty string, so the axis item holds no
// value at all.
vq::Variant emptyOr(const QString& text) { return text.isEmpty() ? vq::Variant() : vq::Variant(text); }

// One characteristic element: a feature with one axis, and one place per extra occurrence.
void specCharacteristicAdd(clsAddRemoveFiles& engine, const pugi::xml_node& element)
{
    auto feature = std::make_shared<clsFeature>();
    auto axis = std::make_shared<clsAxis>();
    // Collected first and interpreted after the loop: what the nominal, the tolerances and the
    // value mean depends on the type, and attributes may come in any order.
    QString type, subtype, value, name, occurrences, plus, minus, nominal;
    for (const pugi::xml_attribute& a : element.attributes()) {
        const QString key = ar::XmlLocalName(a);
        const QString v = AR_ParseXMLStringClean(a.value());
        if (key == QLatin1String("attributenumber"))
            axis->setAxisInfo(30, v);
        else if (key == QLatin1String("attributeoccurrences"))
            occurrences = v;
        else if (key == QLatin1String("valueclean"))
            nominal = v;
        else if (key == QLatin1String("plus_tol"))
            plus = v;
        else if (key == QLatin1String("minus_tol"))
            minus = v;
        else if (key == QLatin1String("type"))
            type = v;
        else if (key == QLatin1String("subtype"))
            subtype = v;
        else if (key == QLatin1String("value"))
            value = v;
        else if (key == QLatin1String("name"))
            name = v;
        else if (key == QLatin1String("drawingsheet"))
            axis->setAxisInfo(48, v);
        else if (key == QLatin1String("drawingview"))
            axis->setAxisInfo(49, QString(v).replace(QLatin1Char('_'), QLatin1Char(' ')));
        else if (key == QLatin1String("classification"))
            axis->setAxisInfo(50, v);
    }

    QString note, gdt, spec = subtype;
    long kind = 0;
    const QString trimmedType = type.trimmed();
    // For type "1" the nominal is really the tolerance: valueclean "0.25" ends as nominal 0, plus
    // 0.25 and minus 0. Tolerances given in the file are overwritten.
    if (trimmedType == QLatin1String("1")) {
        minus = QStringLiteral("0");
        // Must read the nominal before the next line sets it to "0".
        plus = vq::NumberToString(vq::LeadingNumber(nominal));
        nominal = QStringLiteral("0");
        gdt = value;
        // Lower-case m or l marks the axis through item 27. The letters stay in the text, while b,
        // n and w are exchanged below: "b0.2m" sets the mark and is stored as ">0.2m".
        if (gdt.contains(QLatin1Char('m')) || gdt.contains(QLatin1Char('l')))
            axis->setAxisInfo(27, true);
        gdt.replace(QLatin1Char('b'), QLatin1Char('>')).replace(QLatin1Char('n'), QLatin1Char(';')).replace(QLatin1Char('w'), QLatin1Char('d'));
        kind = 5;
    } else if (trimmedType == QLatin1String("10")) {
        // A type "10" element ignores its subtype. Its name becomes the note, with "FILLET_A" read
        // as "FILLET A".
        spec = QStringLiteral("Weld");
        note = QString(name).replace(QLatin1Char('_'), QLatin1Char(' '));
        kind = 6;
    }
    if (spec != QLatin1String("Weld"))
        spec = specType(spec);
    axis->setAxisInfo(31, spec);
    axis->setAxisInfo(3, emptyOr(nominal));

    bool reference = false, basic = false;
    // Minus goes first, so a keyword in plus has the last word on the note. A keyword also
    // replaces the name that a weld put there. Type "1" is not affected, because both of its
    // tolerances are numbers by now.
    toleranceRead(minus, QLatin1Char('-'), note, reference, basic);
    toleranceRead(plus, QLatin1Char('+'), note, reference, basic);
    axis->setAxisInfo(4, emptyOr(plus));
    axis->setAxisInfo(5, emptyOr(minus));
    // These override the kind chosen from the type. Basic is tested last, so it wins when one
    // tolerance says REF and the other BASIC.
    if (reference)
        kind = 3;
    if (basic)
        kind = 4;

    double count = 0;
    if (vq::Variant(occurrences.trimmed()).IsNumeric() && ar::ReportNumber(occurrences, count) && count > 1) {
        // The limit is applied before rounding, because a huge count would not fit a long: 1e12
        // becomes 1001, which triggers the warning and is cut to 1000. A count of 2.5 rounds to 3.
        long n = count >= kMaxOccurrences + 1 ? kMaxOccurrences + 1 : static_cast<long>(std::lround(count));
        if (n > kMaxOccurrences) {
            engine.AR_MsgWarning(QStringLiteral("Item ") + axis->AxisInfo(30).ToString() + QStringLiteral(": ") +
                                 occurrences.trimmed() + QStringLiteral(" occurrences; only the first ") +
                                 QString::number(kMaxOccurrences) + QStringLiteral(" were read."));
            n = kMaxOccurrences;
        }
        // Tested again after rounding: 1.4 passed the first test but rounds to 1, and a single
        // occurrence gets neither a prefix nor places.
        if (n > 1) {
            // Four occurrences with the note REF give "4X", a line break and "REF"; without a note
            // just "4X".
            note = QString::number(n) + QLatin1Char('X') + (note.isEmpty() ? QString() : ar::kCrLf + note);
            // Starts at 1 because the axis itself stands for the first occurrence: a count of 4
            // adds three places.
            for (long i = 1; i < n; ++i) {
                auto place = std::make_shared<clsPrintJobAxis>();
                place->setAxisInfo(8, true);
                axis->AxisPlaceAdd(place, axis->AxisPlaceIDGetNext());
            }
        }
    }
    // Note and kind are stored this late because the tolerances and the occurrences can still
    // change them above.
    axis->setAxisInfo(32, note);
    axis->setAxisInfo(15, gdt);
    axis->setAxisInfo(13, kind);
    feature->AxisAdd(axis, feature->AxisIDGetNext());
    const std::shared_ptr<clsSampleNew> staged = engine.StagedSample();
    staged->FeatureAdd(feature, staged->FeatureIDGetNext());
}

} // namespace

// Chooses the reader that AR_DSAddXML dispatches on: -1 for a specification, 17 or 27 from the
// template's software type, 0 for none. With setting 306 at 1, the software type decides even
// while a specification is loading.
long clsAddRemoveFiles::AR_XMLReaderKind()
{
    return vq::Trap(Label("AR_XMLReaderKind"), 0L, [] {
        if (gSpecState().SpecLoading && INIValueGet(306).ToLong() != 1)
            return -1L;
        const long type = TemplateSettings().SoftwareType;
        return type == 17 || type == 27 ? type : 0L;
    });
}

bool clsAddRemoveFiles::AR_DSAddXMLFile(const QString& path, long kind)
{
    return vq::Trap(Label("AR_DSAddXMLFile"), false, [&] {
        const QFileInfo info(path);
        // Checked before loading, so a folder or an unreadable path is reported without starting
        // the parser.
        if (!info.isFile() || !info.isReadable()) {
            AR_MsgWarning(QStringLiteral("File load error."));
            return false;
        }
        QString problem;
        const std::unique_ptr<pugi::xml_document> document = MCXMLLoadDoc(path, &problem);
        if (!document) {
            AR_MsgWarning(QStringLiteral("File load error."));
            return false;
        }
        // One file that is not XML is named and skipped; the rest of the batch goes on.
        if (!document->document_element().first_child()) {
            // The specification road shows a message box in addition to the warning below.
            if (kind == -1)
                MCMsgBox(QStringLiteral("Incorrect Format"), kNotSpecification, mbInformation);
            // An empty problem text means the parser had no complaint, but the root element has no
            // children. A root that carries nothing but attributes is turned away here too.
            AR_MsgWarning(problem.isEmpty() ? QStringLiteral("File contains no data.")
                                            : QStringLiteral("The file is not a valid XML document: ") + problem + '.');
            return false;
        }
        // A warning and no more: the import goes on with the references unexpanded.
        if (declaresEntities(*document))
            AR_MsgWarning(QStringLiteral("The file declares entities in its document type. They are not read: "
                                         "their references stay as written."));
        return AR_DSAddXML(document.get(), kind);
    });
}

// Borrows the document for the length of the call; AR_DSAddXMLFile owns it and keeps it alive
// until the reader returns.
bool clsAddRemoveFiles::AR_DSAddXML(const pugi::xml_document* document, long kind)
{
    return vq::Trap(Label("AR_DSAddXML"), false, [&] {
        if (!document || !document->first_child()) {
            AR_MsgWarning(QStringLiteral("File contains no data."));
            return false;
        }
        // Clears what an earlier report left behind, before a reader starts to fill the state
        // again.
        ReportStateReset();
        ExtraSampleIDs.clear(); // an XML report holds one sample
        switch (kind) {
        case -1:
            return AR_DSAddSpecXML(*document);
        case 17:
            return AR_DSAddDML(*document);
        case 27:
            return AR_DSAddPCDmisXML(*document);
        default:
            // Kind 0 from AR_XMLReaderKind ends up here, so a caller has to rule it out before
            // calling.
            vq::Raise(vq::errInvalidCall, QStringLiteral("No XML reader for kind ") + QString::number(kind));
        }
    });
}

// Walks root, sample_sheet, then either project_properties for the report information or cad and
// attributes for the characteristics. The staged sample must exist beforehand, since both branches
// write into it.
bool clsAddRemoveFiles::AR_DSAddSpecXML(const pugi::xml_document& document)
{
    return vq::Trap(Label("AR_DSAddSpecXML"), false, [&] {
        const std::shared_ptr<clsSampleNew> staged = StagedSample();
        const auto property = [&](const pugi::xml_node& element) {
            QStringList values;
            for (const pugi::xml_attribute& a : element.attributes())
                values << AR_ParseXMLStringClean(a.value());
            // A property is recognised by its two attribute values, not by the attribute names.
            // The second is the one stored, so the order counts: values "PARTNUMBER" and "A-100"
            // put A-100 in report item 7.
            if (values.size() != 2)
                return;
            static const struct { const char* name; long index; } items[] = {
                {"PARTNUMBER", 7}, {"PARTNAME", 8}, {"PARTREVISION", 9}};
            for (const auto& item : items)
                if (values.contains(QLatin1String(item.name), Qt::CaseInsensitive))
                    staged->Sample()->setReportInfo(item.index, values[1]);
        };
        return ar::XmlReportRead(*this, [&] {
            // Several sample_sheet elements add to the same staged sample.
            for (const pugi::xml_node& sheet : document.document_element().children()) {
                if (!ar::XmlIs(sheet, "sample_sheet"))
                    continue;
                for (const pugi::xml_node& part : sheet.children()) {
                    if (ar::XmlIs(part, "project_properties")) {
                        for (const pugi::xml_node& element : part.children())
                            if (element.type() == pugi::node_element)
                                property(element);
                    } else if (ar::XmlIs(part, "cad")) {
                        for (const pugi::xml_node& list : part.children())
                            if (ar::XmlIs(list, "attributes"))
                                for (const pugi::xml_node& element : list.children())
                                    if (element.type() == pugi::node_element)
                                        specCharacteristicAdd(*this, element);
                    }
                }
            }
            // The walk itself does not fail. A file with properties but no characteristics is
            // rejected afterwards by the feature count in XmlReportRead.
            return true;
        });
    });
}
