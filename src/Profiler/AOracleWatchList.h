#pragma once

#include <QString>

// One variable the user watches in the debugger. The record enters the head of the
// application's watch list when it is made and leaves it when it is destroyed. The debugger
// worker reads it at each stop while the user-interface thread may rename it, so both work on
// it inside the list's ForEach, Find or At.
class AOracleWatchList {
public:
    // What the watch window and the debugger read of a record, copied under the list's lock.
    struct Fields {
        QString schema;
        QString object;
        QString nameSpace;
        QString variable;
        QString type; // the element type code of the unit, as decimal text
    };

    // Schema, object and variable "(unknown)", namespace and type "0".
    AOracleWatchList();
    // A record filled before it enters the list, so no walk sees it half made.
    explicit AOracleWatchList(Fields fields);
    ~AOracleWatchList();
    AOracleWatchList(const AOracleWatchList&) = delete;
    AOracleWatchList& operator=(const AOracleWatchList&) = delete;

    void SetSchema(const QString& schema) { m_fields.schema = schema; }
    void SetObject(const QString& object) { m_fields.object = object; }
    void SetNamespace(const QString& nameSpace) { m_fields.nameSpace = nameSpace; }
    void SetVariable(const QString& variable) { m_fields.variable = variable; }
    void SetType(int code) { m_fields.type = QString::number(code); }

    const QString& GetSchema() const { return m_fields.schema; }
    const QString& GetObjectA() const { return m_fields.object; }
    const QString& GetNamespace() const { return m_fields.nameSpace; }
    const QString& GetVariable() const { return m_fields.variable; }
    const QString& GetType() const { return m_fields.type; }
    const Fields& GetFields() const { return m_fields; }

    // The text of an entry still waiting for its name (string 775).
    static QString Unknown();
    // The fields of a new record: the ones of the default constructor.
    static Fields Defaults();

private:
    Fields m_fields;
};
