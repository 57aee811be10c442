// Test main: every test process gets its own HOME and XDG folders, so no test touches the
// real home or another test's files, and Qt runs headless.
#include "FontSubstitutions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
// mkdtemp overwrites the X's in place, so it needs the string's own writable buffer. An empty
// TMPDIR counts as unset. Without a sandbox the tests would reach the real home, hence the abort.
std::string makeSandbox()
{
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vqtest-XXXXXX";
    if (!mkdtemp(tmpl.data()))
        std::abort();
    return tmpl;
}
} // namespace

int main(int argc, char** argv)
{
    // Must come before TMPDIR is redirected below, because the sandbox is placed in the caller's
    // temporary folder.
    const std::string sandbox = makeSandbox();
    const auto sub = [&](const char* name) {
        const std::string p = sandbox + "/" + name;
        QDir().mkpath(QString::fromStdString(p));
        return p;
    };
    setenv("VQ_TEST_SANDBOX", sandbox.c_str(), 1);
    setenv("HOME", sub("home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", sub("home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", sub("home/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", sub("home/.cache").c_str(), 1);
    setenv("XDG_STATE_HOME", sub("home/.local/state").c_str(), 1);
    const std::string runtime = sub("runtime");
    // The XDG rules demand that the runtime folder be open to its owner only.
    chmod(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("TMPDIR", sub("tmp").c_str(), 1);
    // The final 0 keeps a platform the caller has already set, for instance to watch the widgets.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vq::FontSubstitutionsInstall();
    vq::ProgramFontSet();
    const int rc = RUN_ALL_TESTS();
    if (!std::getenv("VQ_KEEP_SANDBOX"))
        QDir(QString::fromStdString(sandbox)).removeRecursively();
    return rc;
}
