#pragma once

#include <QString>

class ATreeElement;

// The login a connection node of a server keeps as its stored parameters 0 to 4 (host, port,
// user, password, database), so that a project file reconnects it without asking.
struct ServerLogin {
    enum Parameter { Host, Port, User, Password, Database, ParameterCount };

    QString host;
    QString port;
    QString user;
    QString password;
    QString database;

    // Takes the values when host, port, user and password are all given (no database reads as
    // empty); false, with the values left alone, otherwise.
    bool Take(const QString* givenHost, const QString* givenPort, const QString* givenUser,
              const QString* givenPassword, const QString* givenDatabase);
    // Stores the five values as the node's stored parameters.
    void StoreIn(ATreeElement& node) const;
    // Reads the five values back; false, with the values left alone, when one is missing.
    bool ReadFrom(ATreeElement& node);
};
