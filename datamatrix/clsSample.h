#pragma once
// One sample: one imported result file (or the sample master "SMMasterID").
// FileInfo 1-5: 1 file name, 2 folder, 3 size, 4 last modified, 5 template name.
// ReportInfo 1-28: the report items of the software template (17 the inspection date).
// Remove: marked for removal by the import window's remove list.

#include "InfoBag.h"
#include "Variant.h"

inline const QString kSampleMasterID = QStringLiteral("SMMasterID");

class clsSample : public vq::Object {
public:
    // With "FI use Inspection Date" (ProgramState FIUseInspectionDate) index 4 reads ReportInfo 17.
    QString FileInfo(long index) const;
    // The stored entry without that rule (what copies of a sample take).
    QString FileInfoStored(long index) const { return m_fileInfo.Get(index).ToString(); }
    void setFileInfo(long index, const QString& value);
    vq::Variant ReportInfo(long index) const;
    void setReportInfo(long index, const vq::Variant& value);
    bool Remove() const { return m_remove; }
    void setRemove(bool value) { m_remove = value; }

private:
    InfoBag m_fileInfo;
    InfoBag m_reportInfo;
    bool m_remove = false;
};
