#pragma once

#include <QStringList>

// The password among a node's stored parameters never stands in a project file in the clear: the
// writer puts its protected form there (PasswordProtection), the reader takes it back. Values of
// older files, in the clear or in the old scrambled form, are read as well.
namespace ProjectPasswords {

// Replaces the parameter at the index by its protected form. When there is none (no key) or it
// does not fit a parameter field, the parameter is emptied and false returned. An index outside the list
// changes nothing. A password that was read in a protected form this user's key could not open
// (unreadable, not empty) is written back as it was read instead.
bool Protect(QStringList& parameters, int index, const QString& unreadable);

// Replaces a stored value at the index by the password behind it. A protected form that this
// user's key does not open is returned, and the parameter emptied; otherwise the result is empty.
QString Reveal(QStringList& parameters, int index);

} // namespace ProjectPasswords
