#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& homeDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

namespace TestEnvironment {

void setUp() {
    homeDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/korvane-test-XXXXXX"));
    const QByteArray root = homeDir()->path().toUtf8();
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
    QDir().mkpath(homeDir()->path() + QStringLiteral("/runtime"));
    QFile::setPermissions(homeDir()->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void tearDown() { homeDir().reset(); }

QString home() { return homeDir()->path(); }

QString freshFolder(const QString& name) {
    QDir folder(home() + u'/' + name);
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    return folder.path();
}

QString sourceDir() { return QStringLiteral(KORVANE_SOURCE_DIR); }

} // namespace TestEnvironment
