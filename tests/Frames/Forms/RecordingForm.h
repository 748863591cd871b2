#pragma once

#include "Frames/Forms/FormRun.h"
#include "Frames/Forms/FormStatements.h"
#include "platform/Strings.h"

#include <QStringList>

// A form whose statements the test gives, in both modes; it records its output window, its
// switches into alter mode and the folder refreshes of its runs.
class RecordingForm : public FormStatements {
public:
    explicit RecordingForm(QStringList statements) : m_statements(std::move(statements)) {}

    QString GetAlterString(int display) override { return GetCreateString(display); }
    QString GetCreateString(int) override { return m_statements.value(0); }
    QString GetMoreAlterStrings(int index, int display) override {
        return GetMoreCreateStrings(index, display);
    }
    QString GetMoreCreateStrings(int index, int) override {
        return index < m_statements.size() ? m_statements[index] : NoMoreStatements;
    }
    int CheckBeforeCreate() override { return check; }
    int CheckBeforeAlter() override { return check; }
    void SwitchIntoAlterMode(const QString*, const QString*) override { ++switches; }
    void PrintSuccessMessage(int code) override { output << Strings::load(FormRun::SuccessMessageId(code)); }

    FormRun::Context Context(AConnection* connection, ACursor* cursor) {
        return {connection,
                cursor,
                [this](const QString& line) { output << line; },
                [this] { ++refreshes; },
                [this](int code) { outcomes << code; },
                {},
                {},
                {},
                {}};
    }

    int check = GoAhead;
    QStringList output;
    int switches = 0;
    int refreshes = 0;
    // The outcome codes the runs reported at their ends.
    QList<int> outcomes;

private:
    QStringList m_statements;
};
