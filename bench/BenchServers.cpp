#include "BenchServers.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <unistd.h>

std::optional<BenchServer> ReadBenchServer(const QString& section) {
    const QString path = QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini");
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    if (!file.childGroups().contains(section))
        return std::nullopt;
    file.beginGroup(section);
    auto text = [&file](const char* key) { return file.value(QLatin1String(key)).toString(); };
    return BenchServer{text("host"), text("port"), text("user"), text("password"), text("database")};
}

long ResidentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}
