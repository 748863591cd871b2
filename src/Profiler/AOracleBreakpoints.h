#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// One breakpoint the user set in a SQL editor on a line of a stored PL/SQL unit. The record
// enters the head of the application's breakpoint list when it is made and leaves it when it is
// destroyed. The debugger worker writes the server's number into it while the user-interface
// thread shows it, so every reader and writer works on it inside the list's ForEach, Find or At.
class AOracleBreakpoints {
public:
    // What the breakpoint window and the debugger read of a record, copied under the list's lock.
    struct Fields {
        QString schema;
        QString object;
        QString line;
        QString breakpoint; // the server's number; "-1" until a debugger sent it, "0" refused
        QString nameSpace;  // the debugger namespace: "1" unit or specification, "2" body, "3" trigger
        int type = 0;       // the element type code of the unit
        int status = 0;     // 1 accepted (or set without a debugger), 0 refused
        QPointer<QObject> view;
    };

    AOracleBreakpoints();
    // A record filled before it enters the list, so no walk sees it half made.
    explicit AOracleBreakpoints(Fields fields);
    ~AOracleBreakpoints();
    AOracleBreakpoints(const AOracleBreakpoints&) = delete;
    AOracleBreakpoints& operator=(const AOracleBreakpoints&) = delete;

    void SetVariable(QObject* view, const QString& schema, const QString& object, const QString& nameSpace,
                     const QString& line, const QString& breakpoint, int type, int status);
    // The server's answer: its number, or 0 when it refused; the status follows it.
    void SetBreakpoint(int number);

    const QString& GetSchema() const { return m_fields.schema; }
    const QString& GetObjectA() const { return m_fields.object; }
    const QString& GetLine() const { return m_fields.line; }
    const QString& GetBreakpoint() const { return m_fields.breakpoint; }
    const QString& GetNamespace() const { return m_fields.nameSpace; }
    int GetType() const { return m_fields.type; }
    int GetStatus() const { return m_fields.status; }
    QObject* GetView() const { return m_fields.view.data(); }
    const Fields& GetFields() const { return m_fields; }

    // Whether the record is the breakpoint of that unit line.
    bool Is(const QString& schema, const QString& object, const QString& nameSpace,
            const QString& line) const;

private:
    Fields m_fields;
};
