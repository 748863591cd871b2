#pragma once

#include <QString>
#include <functional>

class ACursor;
class AConnection;
class FormStatements;

// The save of an object form: its statements run in order on the form's connection through the
// main cursor, each once the one before has answered; each one the server refuses puts the
// server's text in the output window and the run goes on, until the user breaks one off; the
// outcome is one of six codes, which the form words. Needs no window.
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
    // Sends a statement's step (its cursor's calls) and answers whether it was sent once it has
    // answered; the form sends it on the connection's worker and answers on its own thread. In
    // line when not given.
    std::function<void(std::function<void()> step, std::function<void(bool sent)> answered)> send;
    // The user has broken a statement of the run off (Escape, or the window closed): the later
    // statements are not sent, and the run says how many were and were not. Never when not given.
    std::function<bool()> brokenOff;
    // Told once the run is over, whether it went through its statements or its check stopped it.
    std::function<void()> ended;
    // Runs the end of a run (the folder's refresh, the outcome's message) once the load of the
    // form in alter mode has ended, as the load may go on after the switch has returned, so that
    // what the load says comes first. At once when not given.
    std::function<void(std::function<void()> then)> afterLoad;
};

// The create run: nothing at all unless CheckBeforeCreate lets it go ahead. It goes on as the
// context's send answers: the form's steps after the first statement (the output, alter mode,
// the folder's refresh) run once the statements have answered.
void DoCreateObject(FormStatements& form, const Context& context);
// The alter run, the same with the alter statements and codes, and no folder refresh.
void DoAlterObject(FormStatements& form, const Context& context);

// The string id of the outcome message of a code: 854 to 859, and 854 for any other code.
int SuccessMessageId(int code);

} // namespace FormRun
