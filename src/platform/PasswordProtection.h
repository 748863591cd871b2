#pragma once

#include <QString>
#include <optional>

// Protects stored passwords: authenticated encryption (libsodium secretbox) under a random key of
// the user's own, kept in $XDG_CONFIG_HOME/korvane/secret.key (mode 0600) and made on first use.
// The protected form is "KVP1." followed by lower-case hex, so it holds letters, digits and one
// separator only and can stand anywhere a plain text can.
namespace PasswordProtection {

// The protected form; empty when no key could be made or read (nothing is then stored).
QString protect(const QString& password);

// True when the text carries the protected form's mark.
bool isProtected(const QString& text);

// The password, or nothing when the text is not a protected form made with the user's key.
std::optional<QString> unprotect(const QString& text);

// Where the key lives.
QString keyPath();

} // namespace PasswordProtection
