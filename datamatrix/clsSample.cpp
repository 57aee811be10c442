/*
 * Stores a sample's file and report values in two separate bags, with one setting that redirects a
 * file value to the report bag.
 */
#include "clsSample.h"

#include "RuntimeError.h"

#include "ProgramState.h"

QString clsSample::FileInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsSample: Get FileInfo"), QString(), [&] {
        // The redirected value is returned even when it is empty; the stored entry 4 stays
        // unchanged underneath.
        if (index == 4 && gProgramState().FIUseInspectionDate)
            return m_reportInfo.Get(17).ToString();
        return m_fileInfo.Get(index).ToString();
    });
}

void clsSample::setFileInfo(long index, const QString& value)
{
    vq::TrapOk(QStringLiteral("clsSample: Let FileInfo"), [&] { m_fileInfo.Set(index, value); });
}

vq::Variant clsSample::ReportInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsSample: Get ReportInfo"), vq::Variant(),
                    [&] { return m_reportInfo.Get(index); });
}

void clsSample::setReportInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsSample: Let ReportInfo"), [&] { m_reportInfo.Set(index, value); });
}
