#include "Frames/Forms/FormRun.h"

#include "Frames/Forms/FormStatements.h"
#include "Kernel/ACursor.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <memory>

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

// A run on its way: its statements go one by one, each once the one before has answered.
struct Running {
    FormStatements& form;
    const Context context;
    const RunKind& kind;
    int code;
    int index = 0;
    // The first statement was sent; those after a break are counted, not sent.
    int sent = 1;
    int notSent = 0;
};

// Sends one statement and answers whether it ran (an empty one counts as run), once the server's
// text of one it refused is in the output.
void Send(const QString& statement, const Context& context, std::function<void(bool ran)> answered) {
    if (statement.isEmpty()) {
        answered(true);
        return;
    }
    if (context.cursor == nullptr || context.connection == nullptr) {
        answered(false);
        return;
    }
    struct Outcome {
        bool ran = false;
        QString error;
    };
    const auto outcome = std::make_shared<Outcome>();
    // The cursor's calls as one step, sent as the form sends; its line is said after it.
    std::function<void()> step = [outcome, statement, cursor = context.cursor,
                                  connection = context.connection] {
        QString text = statement;
        cursor->Instantiate(connection, &text, 0);
        outcome->ran = cursor->execute() == 0;
        if (!outcome->ran) {
            outcome->error = *cursor->GetErrorText();
        }
        cursor->close();
    };
    std::function<void(bool)> said = [outcome, showLine = context.showLine,
                                      answered = std::move(answered)](bool sent) {
        if (sent && !outcome->ran && showLine) {
            showLine(outcome->error);
        }
        answered(outcome->ran);
    };
    if (context.send) {
        context.send(std::move(step), std::move(said));
    } else {
        step();
        said(true);
    }
}

void End(const Running& run, bool firstSent) {
    // The folder shows the new object, or still the old list when the first one failed.
    if (firstSent && run.kind.refreshes && run.context.refreshFolder) {
        run.context.refreshFolder();
    }
    run.form.PrintSuccessMessage(run.code);
    if (run.context.finished) {
        run.context.finished(run.code);
    }
    if (run.context.ended) {
        run.context.ended();
    }
}

void SendNext(const std::shared_ptr<Running>& run) {
    for (;;) {
        const QString next = (run->form.*run->kind.more)(++run->index, 0);
        if (next == FormStatements::NoMoreStatements) {
            break;
        }
        if (next.isEmpty()) {
            continue;
        }
        if (run->context.brokenOff && run->context.brokenOff()) {
            ++run->notSent;
            run->code = run->kind.laterFailed;
            continue;
        }
        ++run->sent;
        Send(next, run->context, [run](bool ran) {
            if (!ran) {
                run->code = run->kind.laterFailed;
            }
            SendNext(run);
        });
        return;
    }
    if (run->notSent > 0 && run->context.showLine) {
        run->context.showLine(Strings::fill(Strings::load(StringId::SaveBrokenOff),
                                            {QString::number(run->sent), QString::number(run->notSent)}));
    }
    run->form.SwitchIntoAlterMode(nullptr, nullptr);
    if (run->context.afterLoad) {
        run->context.afterLoad([run] { End(*run, true); });
    } else {
        End(*run, true);
    }
}

void Run(FormStatements& form, const Context& context, const RunKind& kind) {
    if ((form.*kind.check)() != FormStatements::GoAhead) {
        if (context.ended) {
            context.ended();
        }
        return;
    }
    const auto run = std::make_shared<Running>(Running{form, context, kind, kind.done});
    const QString first = (form.*kind.first)(0);
    if (first.isEmpty()) {
        run->code = kind.firstFailed;
        End(*run, false);
        return;
    }
    Send(first, context, [run](bool ran) {
        if (!ran) {
            run->code = run->kind.firstFailed;
            End(*run, true);
            return;
        }
        SendNext(run);
    });
}

} // namespace

void DoCreateObject(FormStatements& form, const Context& context) {
    Run(form, context, CreateRun);
}

void DoAlterObject(FormStatements& form, const Context& context) {
    Run(form, context, AlterRun);
}

int SuccessMessageId(int code) {
    return code >= Created && code <= AlteredWithErrors ? StringId::ObjectCreated + code - Created
                                                        : StringId::ObjectCreated;
}

} // namespace FormRun
