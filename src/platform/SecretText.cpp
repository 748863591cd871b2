#include "platform/SecretText.h"

#include <QByteArray>
#include <QString>
#include <sodium.h>

namespace SecretText {

void wipe(QString& secret) {
    if (secret.isDetached() && !secret.isEmpty())
        sodium_memzero(secret.data(), std::size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

void wipe(QByteArray& secret) {
    if (secret.isDetached() && !secret.isEmpty())
        sodium_memzero(secret.data(), std::size_t(secret.size()));
    secret.clear();
}

} // namespace SecretText
