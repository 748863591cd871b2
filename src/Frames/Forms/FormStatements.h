#pragma once

#include <QString>

// The statement side of an object form, as its save and its "Show DDL" tab ask for it. The
// first statement of a run comes from GetCreateString or GetAlterString; the further ones from
// the "more" operations with index 1, 2, 3 ... until one answers NoMoreStatements. The display
// flag is nonzero when the statements are wanted for showing, zero when they are to run.
class FormStatements {
public:
    static inline const QString NoMoreStatements = QStringLiteral("NOMORESTATEMENTS");
    // What CheckBeforeCreate and CheckBeforeAlter answer when the run may go ahead.
    static constexpr int GoAhead = -1;

    virtual ~FormStatements() = default;

    virtual QString GetAlterString(int display) = 0;
    virtual QString GetCreateString(int display) = 0;
    virtual QString GetMoreAlterStrings(int index, int display) = 0;
    virtual QString GetMoreCreateStrings(int index, int display) = 0;
    virtual int CheckBeforeCreate() = 0;
    virtual int CheckBeforeAlter() = 0;
    // Null arguments leave the form's schema and object as they are.
    virtual void SwitchIntoAlterMode(const QString* schema, const QString* object) = 0;
    virtual void PrintSuccessMessage(int code) = 0;
};
