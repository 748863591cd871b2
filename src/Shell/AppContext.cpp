#include "Shell/AppContext.h"

#include "Settings/ARegKey.h"
#include "platform/Language.h"

#include <QStandardPaths>

QString& AppContext::xmlPath() {
    static QString value;
    return value;
}

QString& AppContext::templateDir() {
    static QString value;
    return value;
}

QString& AppContext::language() {
    static QString value = Language::English;
    return value;
}

std::atomic<int>& AppContext::traceMode() {
    static std::atomic<int> value{0};
    return value;
}

std::atomic<APreferences*>& AppContext::preferences() {
    static std::atomic<APreferences*> value{nullptr};
    return value;
}

QString AppContext::DefaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/korvane");
}

void AppContext::ReadRegistryValues() {
    xmlPath() = DefaultDataFolder();
    language() = Language::English;
    ARegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), KEY_READ)) {
        key.GetString(QStringLiteral("XMLPath"), xmlPath());
        key.GetString(QStringLiteral("Template"), templateDir());
        key.GetString(QStringLiteral("Language"), language());
        key.Close();
    }
}
