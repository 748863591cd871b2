#pragma once

#include <QString>
#include <functional>

class ACursor;
class AConnection;
class FormStatements;

// The save of an object form: its statements run in order on the form's connection through the
// main cursor; each one the server refuses puts the server's text in the output window and the
// run goes on, until the user breaks one off; the outcome is one of six codes, which the form
// words. Needs no window.
namespace FormRun {

// Outcome codes of a run.
enum Code : int {
    Created = 1,
    NotCreated = 2,
    CreatedWithErrors = 3,
    Altered = 4,
    NotAltered = 5,
    AlteredWithErrors = 6,
};

struct Context {
    // A run without a connection or a cursor fails every statement.
    AConnection* connection = nullptr;
    ACursor* cursor = nullptr;
    // One line into the output window, which is shown first.
    std::function<void(const QString& line)> showLine;
    // Refreshes the folder that lists the form's kind of object; empty when the form has none.
    std::function<void()> refreshFolder;
    // Told the outcome code once a run has gone through its statements; empty when nobody asks.
    std::function<void(int code)> finished;
    // Sends a statement's step (its cursor's calls), false when it could not be sent; the form
    // sends it on the connection's worker while it answers. In line when not given.
    std::function<bool(const std::function<void()>& step)> send;
    // The user has broken a statement of the run off (Escape, or the window closed): the later
    // statements are not sent, and the run says how many were and were not. Never when not given.
    std::function<bool()> brokenOff;
};

// The create run: nothing at all unless CheckBeforeCreate lets it go ahead.
void DoCreateObject(FormStatements& form, const Context& context);
// The alter run, the same with the alter statements and codes, and no folder refresh.
void DoAlterObject(FormStatements& form, const Context& context);
// One statement: 1 when it ran (an empty one counts as run), 0 when the server refused it.
int DoIt(const QString& statement, const Context& context);

// The string id of the outcome message of a code: 854 to 859, and 854 for any other code.
int SuccessMessageId(int code);

} // namespace FormRun
