#include "clsErrorControl.h"

clsErrorControl::clsErrorControl() = default;
clsErrorControl::~clsErrorControl() = default;
void clsErrorControl::setPassword(long) {}
bool clsErrorControl::ErrorMsg(long, const QString&, const QString&, bool, bool, const QString&, const QString&,
                               const QString&, bool)
{
    return m_unlocked;
}
