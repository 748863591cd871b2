#pragma once

#include "Kernel/ConnectionHandle.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class AConnection;
class QObject;

// One line for the output window. Every field but the text is optional; a field not given is
// not stored.
struct OutputLine {
    QString text;
    std::optional<QString> line;
    std::optional<QString> position;
    std::optional<QString> owner;
    std::optional<QString> name;
    int type = 0;
    AConnection* connection = nullptr;
    QObject* payload = nullptr;
};

// What a double click on a line finds: the columns and links stored for its number.
struct OutputLineFields {
    QString line, position, owner, name, type;
    AConnection* connection = nullptr;
    QObject* payload = nullptr;
    // True when the line can reopen its object: line and position given, a connection kept.
    bool CanOpen() const { return !line.isEmpty() && !position.isEmpty() && connection != nullptr; }
};

// The columns and links behind the output window's text. Lines are numbered as the window counts
// them: the first line of an empty window is number 2 (the text always ends with an empty line),
// so row r of the window is number r + 2. Only numbers below 1024 keep a connection and a
// payload. Both links let go of what goes away (a connection handle, a guarded pointer), so an old
// line never leads to freed memory.
class OutputLines {
public:
    static constexpr int FirstNumber = 2;
    static constexpr int LinkSlots = 1024;

    // A line feed becomes a blank, so one text is one row.
    static QString FilterTheText(const QString& text);

    // Stores the columns of the next line and returns its number.
    int Append(const OutputLine& line);
    // Forgets every line: text and links alike.
    void Clear();

    OutputLineFields FieldsOf(int number) const;
    int GetCount() const { return m_count; }

private:
    struct Columns {
        QString line, position, owner, name, type;
    };
    struct Links {
        ConnectionHandle connection;
        QPointer<QObject> payload;
    };
    int m_count = 0;
    std::vector<Columns> m_columns;
    std::vector<Links> m_links;
};
