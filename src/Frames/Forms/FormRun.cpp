#include "Frames/Forms/FormRun.h"

#include "Frames/Forms/FormStatements.h"
#include "Kernel/ACursor.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

namespace FormRun {

namespace {

// The two runs differ only in their statements, their codes and the folder refresh.
struct RunKind {
    QString (FormStatements::*first)(int display);
    QString (FormStatements::*more)(int index, int display);
    int (FormStatements::*check)();
    Code done;
    Code firstFailed;
    Code laterFailed;
    bool refreshes;
};

const RunKind CreateRun{&FormStatements::GetCreateString,
                        &FormStatements::GetMoreCreateStrings,
                        &FormStatements::CheckBeforeCreate,
                        Created,
                        NotCreated,
                        CreatedWithErrors,
                        true};
const RunKind AlterRun{&FormStatements::GetAlterString,
                       &FormStatements::GetMoreAlterStrings,
                       &FormStatements::CheckBeforeAlter,
                       Altered,
                       NotAltered,
                       AlteredWithErrors,
                       false};

void Run(FormStatements& form, const Context& context, const RunKind& kind) {
    if ((form.*kind.check)() != FormStatements::GoAhead) {
        return;
    }
    int code = kind.done;
    const QString first = (form.*kind.first)(0);
    if (first.isEmpty()) {
        code = kind.firstFailed;
    } else {
        if (DoIt(first, context) == 0) {
            code = kind.firstFailed;
        } else {
            // The first statement was sent; those after a break are counted, not sent.
            int sent = 1;
            int notSent = 0;
            for (int index = 1;; ++index) {
                const QString next = (form.*kind.more)(index, 0);
                if (next == FormStatements::NoMoreStatements) {
                    break;
                }
                if (next.isEmpty()) {
                    continue;
                }
                if (context.brokenOff && context.brokenOff()) {
                    ++notSent;
                    code = kind.laterFailed;
                    continue;
                }
                ++sent;
                if (DoIt(next, context) == 0) {
                    code = kind.laterFailed;
                }
            }
            if (notSent > 0 && context.showLine) {
                context.showLine(Strings::fill(Strings::load(StringId::SaveBrokenOff),
                                               {QString::number(sent), QString::number(notSent)}));
            }
            form.SwitchIntoAlterMode(nullptr, nullptr);
        }
        // The folder shows the new object, or still the old list when the first one failed.
        if (kind.refreshes && context.refreshFolder) {
            context.refreshFolder();
        }
    }
    form.PrintSuccessMessage(code);
    if (context.finished) {
        context.finished(code);
    }
}

} // namespace

void DoCreateObject(FormStatements& form, const Context& context) {
    Run(form, context, CreateRun);
}

void DoAlterObject(FormStatements& form, const Context& context) {
    Run(form, context, AlterRun);
}

int DoIt(const QString& statement, const Context& context) {
    if (statement.isEmpty()) {
        return 1;
    }
    if (context.cursor == nullptr || context.connection == nullptr) {
        return 0;
    }
    // The cursor's calls as one step, sent as the form sends; its line is said here after it.
    bool ran = false;
    QString error;
    const std::function<void()> step = [&] {
        QString text = statement;
        context.cursor->Instantiate(context.connection, &text, 0);
        ran = context.cursor->execute() == 0;
        if (!ran) {
            error = *context.cursor->GetErrorText();
        }
        context.cursor->close();
    };
    bool sent = true;
    if (context.send) {
        sent = context.send(step);
    } else {
        step();
    }
    if (sent && !ran && context.showLine) {
        context.showLine(error);
    }
    return ran ? 1 : 0;
}

int SuccessMessageId(int code) {
    return code >= Created && code <= AlteredWithErrors ? StringId::ObjectCreated + code - Created
                                                        : StringId::ObjectCreated;
}

} // namespace FormRun
