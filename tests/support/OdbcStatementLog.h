#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>

// The statements the test data source's stand-in driver received from this process since the log
// was started or restarted. The driver writes each with the id of the process that sent it, so
// that tests running at the same time in other processes do not show in it.
class OdbcStatementLog {
public:
    OdbcStatementLog() {
        const QSettings servers(QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini"),
                                QSettings::IniFormat);
        m_path = servers.value(QStringLiteral("odbc/log")).toString();
        Restart();
    }

    void Restart() { m_start = QFile(m_path).size(); }

    QStringList Sent() const {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_start)) {
            return {};
        }
        const QString ours = QString::number(QCoreApplication::applicationPid()) + u'\t';
        QStringList sent;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(ours)) {
                sent << line.mid(ours.size());
            }
        }
        return sent;
    }

private:
    QString m_path;
    qint64 m_start = 0;
};
