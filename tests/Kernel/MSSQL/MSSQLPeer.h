#pragma once

#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "support/TestServers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <memory>
#include <vector>

// The TDS test peer as the tests use it: logins with its settings, and the batches it received.
// Other test programs talk to the same peer at the same time: the log is read, and the overlay
// answers, for this process's sessions only.
class MSSQLPeer {
public:
    explicit MSSQLPeer(const ServerSettings& settings) : m_settings(settings) {
        QSettings file(QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini"),
                       QSettings::IniFormat);
        m_logPath = file.value(QStringLiteral("mssql/log")).toString();
        m_overlayPath = ownOverlay(file.value(QStringLiteral("mssql/overlay")).toString());
        m_logStart = QFile(m_logPath).size();
    }
    ~MSSQLPeer() {
        if (!m_overlayPath.isEmpty())
            QFile::remove(m_overlayPath);
    }
    MSSQLPeer(const MSSQLPeer&) = delete;
    MSSQLPeer& operator=(const MSSQLPeer&) = delete;

    // Answers that come before the peer's script until this object goes.
    bool overlay(const QJsonObject& answers) const {
        QFile file(m_overlayPath);
        return !m_overlayPath.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(QJsonDocument(answers).toJson()) > 0;
    }

    QString server() const { return m_settings.host + QLatin1Char(':') + m_settings.port; }

    std::unique_ptr<AMSSQLConnection> connect(const QString& password) const {
        auto connection = std::make_unique<AMSSQLConnection>();
        QString host = server(), user = m_settings.user, secret = password;
        connection->connect(&host, &user, &secret, 0, 0);
        return connection;
    }
    std::unique_ptr<AMSSQLConnection> connect() const { return connect(m_settings.password); }

    // What the peer logged for this process since this object was made: each entry's value of
    // the key.
    QStringList logged(const char* key) const {
        QFile file(m_logPath);
        QStringList values;
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_logStart))
            return values;
        while (!file.atEnd()) {
            const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
            if (entry.value(QLatin1String("client")).toInteger() == QCoreApplication::applicationPid() &&
                entry.contains(QLatin1String(key)))
                values << entry.value(QLatin1String(key)).toString();
        }
        return values;
    }

private:
    // The peer reads the overlay of a client process from the overlay's name with its id added:
    // overlay.json is overlay-1234.json for process 1234.
    static QString ownOverlay(const QString& overlay) {
        if (overlay.isEmpty())
            return overlay;
        const QFileInfo info(overlay);
        return info.path() + QStringLiteral("/%1-%2.%3")
                                 .arg(info.completeBaseName())
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(info.suffix());
    }

    ServerSettings m_settings;
    QString m_logPath;
    QString m_overlayPath;
    qint64 m_logStart = 0;
};

// Runs a statement through the cursor protocol and returns its rows.
inline std::vector<QStringList> rowsOf(AMSSQLConnection* connection, const QString& statement, int columns,
                                       int showErrors = 0, int* executeResult = nullptr) {
    QString text = statement;
    AMSSQLCursor cursor(connection, &text, showErrors, 0);
    std::vector<QString> buffers(std::size_t(columns), QString(4096, QLatin1Char(' ')));
    for (QString& buffer : buffers)
        cursor.describeSelect(connection, &buffer);
    std::vector<QStringList> rows;
    const int result = cursor.execute();
    if (executeResult)
        *executeResult = result;
    while (result == 0 && cursor.fetch() == 0 && rows.size() < 100)
        rows.emplace_back(buffers.begin(), buffers.end());
    cursor.close();
    return rows;
}
