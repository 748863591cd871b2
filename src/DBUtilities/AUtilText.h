#pragma once

#include <QString>
#include <QStringList>

// The text part of the program's helper (AUtil): no window involved.
class AUtilText {
public:
    // Every line feed becomes the generated-text line break (a line feed and the byte 0x0E).
    void PrepareStringForEditor(QString* text) const;
    // The text with the byte 0x0E after every line feed that lacks it.
    QString FilterStringBack(const QString* text) const;
    // 1 for no text, an empty one, or one of letters A-Z and a-z, digits, "#" and "." only.
    int IsStringValidVariablename(const QString* text) const;
    // Undoes the forum's entity escapes ("&amp;", "&quot;", "&lt;", "&gt;") in one pass.
    void ChangeForumStringForDisplay(QString* text) const;
    // The text with "&", the double quote, "<" and ">" escaped as the forum keeps its titles.
    QString ForumStringForStore(const QString& text) const;
    // The file's non-empty lines joined without separator; empty when it cannot be opened.
    QString ReadTextFile(const QString& path) const;
    // The tables and aliases of the statement's first FROM list, appended to both lists; false,
    // with the lists unchanged, when it names none.
    bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) const;
    // The statement cleaned for a window title: control characters and bytes from 0x80 up become
    // blanks, blanks are single, the ends trimmed, upper case.
    QString FilterStringForBrowseTitle(const QString* statement) const;
    // The short table text of a statement: what follows FROM, at most 20 characters and " ...".
    QString GetAssociatedTables(const QString* statement) const;
};
