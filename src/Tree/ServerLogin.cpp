/*
 * Moves a login between its fields and a node's stored parameters, where the Parameter enum fixes
 * the index of each value. StoreIn and ReadFrom must agree on that order, or a stored login comes
 * back with its values swapped.
 */
#include "Tree/ServerLogin.h"

#include "Tree/ATreeElement.h"

#include <array>

bool ServerLogin::Take(const QString* givenHost, const QString* givenPort, const QString* givenUser,
                       const QString* givenPassword, const QString* givenDatabase) {
    if (givenHost == nullptr || givenPort == nullptr || givenUser == nullptr || givenPassword == nullptr) {
        return false;
    }
    host = *givenHost;
    port = *givenPort;
    user = *givenUser;
    password = *givenPassword;
    database = givenDatabase != nullptr ? *givenDatabase : QString();
    return true;
}

void ServerLogin::StoreIn(ATreeElement& node) const {
    // Listed in the order of the enum, since the position here becomes the parameter index.
    const std::array<const QString*, ParameterCount> values{&host, &port, &user, &password, &database};
    for (int index = 0; index < ParameterCount; ++index) {
        node.SetStoredStringParameter(*values[std::size_t(index)], index);
    }
}

bool ServerLogin::ReadFrom(ATreeElement& node) {
    std::array<QString, ParameterCount> values;
    for (int index = 0; index < ParameterCount; ++index) {
        values[std::size_t(index)] = node.GetStoredStringParameter(index);
    }
    // Checked after all five reads and before the first assignment, so a failure leaves the old
    // login whole.
    if (node.GetError() != 0) {
        return false;
    }
    host = values[Host];
    port = values[Port];
    user = values[User];
    password = values[Password];
    database = values[Database];
    return true;
}
