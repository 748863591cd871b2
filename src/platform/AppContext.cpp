#include "platform/AppContext.h"

#include "platform/Language.h"
#include "platform/RegistryText.h"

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
    const QString key = QStringLiteral("Software\\Korvane");
    RegistryText::read(HKEY_LOCAL_MACHINE, key, QStringLiteral("XMLPath"), xmlPath());
    RegistryText::read(HKEY_LOCAL_MACHINE, key, QStringLiteral("Template"), templateDir());
    RegistryText::read(HKEY_LOCAL_MACHINE, key, QStringLiteral("Language"), language());
}
