#include "clsUtilix.h"

#include "clsErrorControl.h"
#include "clsUtilixMember.h"
#include "TextCodec1252.h"
#include "vqBuildConfig.h"

clsUtilix::clsUtilix() = default;
clsUtilix::~clsUtilix() = default;

void clsUtilix::setPassword(long value)
{
    if (value == VQ_UTILIX_LOCK) {
        m_unlocked = true;
        return;
    }
    // Nothing is pending, so the log line reads "Utilix: Password:  (0)".
    ErrorRelay(0, QString(), QStringLiteral("Utilix: Password"));
}

bool clsUtilix::ErrorRelay(long lngErrorNumber, const QString& strErrorDescription, const QString& strRoutineName,
                           bool bolShowUserInterface, bool bolDoNotLog, const QString& strMsg,
                           const QString& strMsgTitle, const QString& strAdditionalInfo, bool bolResolveError)
{
    try {
        clsErrorControl errorControl;
        errorControl.setPassword(VQ_KESTRIN_LOCK);
        return errorControl.ErrorMsg(lngErrorNumber, strErrorDescription, strRoutineName, bolShowUserInterface,
                                     bolDoNotLog, strMsg, strMsgTitle, strAdditionalInfo, bolResolveError);
    } catch (...) {
        return false;
    }
}

bool clsUtilix::AryInitialized(const vq::Variant& varArray)
{
    return varArray.IsArray() && varArray.Array().IsAllocated();
}

bool clsUtilix::StrToBytes(QByteArray& bytArray, const QString& strText)
{
    if (bytArray.isEmpty()) {
        bytArray = vq::EncodeAnsi(strText);
        return true;
    }
    QByteArray bytes = vq::EncodeAnsi(strText.leftJustified(bytArray.size(), QChar(0), true));
    bytArray.replace(0, bytes.size(), bytes);
    return true;
}

QString clsUtilix::BytesToStr(const QByteArray& bytArray) { return vq::DecodeAnsi(bytArray); }
