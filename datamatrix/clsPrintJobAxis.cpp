#include "clsPrintJobAxis.h"

#include "RuntimeError.h"

vq::Variant clsPrintJobAxis::AxisInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsPrintJobAxis: Get AxisInfo"), vq::Variant(),
                    [&] { return m_axisInfo.Get(index); });
}

void clsPrintJobAxis::setAxisInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsPrintJobAxis: Let AxisInfo"), [&] {
        // The place flag is a Boolean like the flags of the axis itself.
        if (index == 8)
            m_axisInfo.Set(index, vq::Variant(value.ToString().toUpper() == QLatin1String("TRUE")));
        else
            m_axisInfo.Set(index, value);
    });
}
