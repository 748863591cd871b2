#pragma once

#include "support/TestServers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

// A trace session of the Firebird test server on one database, as its own login: the statements
// this test program prepared there while the session ran, in order.
class FirebirdTrace {
public:
    FirebirdTrace(const ServerSettings& server, const QString& databaseFile) {
        const QString config = m_folder.filePath(QStringLiteral("trace.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            return;
        }
        file.write(
            QStringLiteral("database = %[\\\\/]%1\n{\n  enabled = true\n  log_statement_prepare = true\n"
                           "  time_threshold = 0\n}\n")
                .arg(databaseFile)
                .toUtf8());
        file.close();
        // Line-buffered, so that the start line comes as soon as the session runs.
        m_process.start(QStringLiteral("stdbuf"),
                        {QStringLiteral("-oL"), QStringLiteral("fbtracemgr"), QStringLiteral("-se"),
                         server.host + u'/' + server.port + QStringLiteral(":service_mgr"),
                         QStringLiteral("-user"), server.user, QStringLiteral("-password"), server.password,
                         QStringLiteral("-start"), QStringLiteral("-config"), config});
        for (int wait = 0; wait < 100 && !m_output.contains("Trace session ID"); ++wait) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
    }
    ~FirebirdTrace() { Stop(); }

    bool Started() const { return m_output.contains("Trace session ID"); }

    // The statement a test prepares last, on an attachment of its own, so that its event tells
    // that the server has written every event before it.
    static QString Marker() { return QStringLiteral("SELECT 'korvane trace marker' FROM rdb$database"); }

    // Ends the session; the statements prepared by this program while it ran. The server writes
    // its events a while after they happen: given the step that prepares the marker, the session
    // ends once the marker's event is in (the marker itself is left out).
    QStringList Stop(const std::function<void()>& prepareMarker = {}) {
        if (m_process.state() != QProcess::NotRunning) {
            if (prepareMarker) {
                prepareMarker();
                QElapsedTimer clock;
                clock.start();
                while (!m_output.contains("korvane trace marker") && clock.elapsed() < 60000) {
                    m_process.waitForReadyRead(100);
                    m_output += m_process.readAllStandardOutput();
                }
            } else {
                QThread::msleep(1500);
            }
            m_process.terminate();
            m_process.waitForFinished(5000);
            m_output += m_process.readAllStandardOutput();
        }
        const QString pid = QStringLiteral(":%1\n").arg(QCoreApplication::applicationPid());
        QStringList statements;
        const QStringList events = QString::fromUtf8(m_output).split(QStringLiteral(") PREPARE_STATEMENT\n"));
        for (qsizetype i = 1; i < events.size(); ++i) {
            const QString& event = events.at(i);
            const qsizetype dashes = event.indexOf(QStringLiteral("-----\n"));
            if (!event.contains(pid) || dashes < 0) {
                continue;
            }
            QString text = event.mid(dashes + 6);
            text = text.left(text.indexOf(QRegularExpression(QStringLiteral("\n\\s+\\d+ ms\n"))));
            if (text != Marker()) {
                statements << text;
            }
        }
        return statements;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_output;
};
