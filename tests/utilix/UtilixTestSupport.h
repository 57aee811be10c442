#pragma once
// An unlocked clsUtilix, the error log it writes to, and a US-English locale so that numbers
// read the same on every machine.

#include "clsUtilix.h"

#include "SpecialFolders.h"
#include "TestSupport.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class UtilixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        logPath = QDir(vq::PublicDocumentsFolder()).filePath(QStringLiteral("ErrorLog.txt"));
        QFile::remove(logPath);
        utx.setPassword(VQ_UTILIX_LOCK);
        work = QDir(vqtest::SandboxFolder()).filePath(QStringLiteral("utx-%1").arg(++serial));
        QDir().mkpath(work);
    }
    void TearDown() override
    {
        QDir(work).removeRecursively();
        QLocale::setDefault(QLocale::system());
    }

    // The texts of the log lines after "<date>  <time>  ".
    QStringList logTexts() const
    {
        QStringList out;
        const QString log = QString::fromLatin1(vqtest::ReadFile(logPath));
        for (QString line : log.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const qsizetype first = line.indexOf(QStringLiteral("  "));
            const qsizetype second = line.indexOf(QStringLiteral("  "), first + 2);
            out << (second < 0 ? line : line.mid(second + 2));
        }
        return out;
    }

    QString path(const QString& name) const { return QDir(work).filePath(name); }

    // A member called on a locked object, and whether it gave its failure value and left its
    // arguments as they were.
    struct LockedCall {
        const char* member;
        std::function<bool()> failed;
    };
    // Every call fails, and none of them writes to the log.
    void expectLockedFailures(std::initializer_list<LockedCall> calls) const
    {
        for (const LockedCall& call : calls)
            EXPECT_TRUE(call.failed()) << call.member;
        EXPECT_FALSE(QFile::exists(logPath)) << "a locked object logs nothing";
    }

    // "line 0" to "line <count - 1>", one a line: more than a small box shows.
    static QString numberedLines(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("line %1").arg(i);
        return lines.join(u'\n');
    }
    // The box at that size, showing the first of `lines` numbered lines.
    static void showScrolling(QPlainTextEdit& box, QSize size, int lines)
    {
        box.resize(size);
        box.setPlainText(numberedLines(lines));
        box.show();
        QApplication::processEvents();
    }

    static vq::Variant list(const std::vector<vq::Variant>& items, long lower = 0)
    {
        return vq::VArray::FromList(items, lower);
    }

    clsUtilix utx;
    QString logPath;
    QString work;
    static inline int serial = 0;
};
