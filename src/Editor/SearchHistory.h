#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The remembered texts of the find and replace dialogs: one registry key per list with the
// values "String1", "String2", ... newest first, shown in a combo box in alphabetical order.
namespace SearchHistory {

inline const QString FindStrings = QStringLiteral("Software\\Korvane\\Find Strings");
inline const QString ReplaceStrings = QStringLiteral("Software\\Korvane\\Replace Strings");
inline const QString ReplaceWithStrings = QStringLiteral("Software\\Korvane\\Replace With Strings");

// The list in stored order; empty when the key cannot be read.
QStringList Read(const QString& key);
// Fills the combo box with the list.
void Fill(const QString& key, QComboBox* combo);
// Puts the text at the head of the list (without duplicates, case-sensitive), keeps the newest 20
// (removing the values of older ones from the key), stores the list
// when the key can be written, refills the combo box and selects the text in it.
void Insert(const QString& key, QComboBox* combo, const QString& text);

} // namespace SearchHistory
