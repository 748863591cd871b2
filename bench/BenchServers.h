#pragma once

#include <QString>
#include <optional>

// Login values of one test server from build/test-servers/servers.ini.
struct BenchServer {
    QString host;
    QString port;
    QString user;
    QString password;
    QString database;
};

std::optional<BenchServer> ReadBenchServer(const QString& section);

// Resident memory of this process in kB.
long ResidentKilobytes();
