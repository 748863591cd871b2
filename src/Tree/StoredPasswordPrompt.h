#pragma once

#include <QString>
#include <optional>

class QWidget;

// Asks for the password of a connection node whose stored password this user's key cannot open
// (a project file of another login or machine), before the node logs on with its stored values.
// Nothing when the user cancels.
std::optional<QString> AskUnreadablePassword(QWidget* parent, const QString& label);
