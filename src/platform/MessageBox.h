#pragma once

#include <QString>
#include <functional>
#include <vector>

// The program's message boxes. The headless core only describes a box; whoever runs the program
// installs the responder that shows it (the GUI at start, tests with a recorder). Without one,
// the box is written to standard error and answered with its safest button. A box asked for on
// another thread than the application's is shown on the application's thread while the asking
// thread waits for the answer, so that thread must never wait for a worker that may ask.
namespace MessageBox {

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// Answers, with the values callers compare against.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdRetry = 4;
inline constexpr int IdYes = 6;
inline constexpr int IdNo = 7;

// The title of the program's own boxes, which show no caption of their own.
inline const QString ApplicationTitle = QStringLiteral("KorvaneSQL");

struct Request {
    QString text;
    QString caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

using Responder = std::function<int(const Request&)>;

// While one lives, the boxes its thread asks for are not shown but kept, each answered with its
// safest button; the thread that waits for the work hands them on (or drops them when the work
// was given up). One at a time per thread.
class HeldBoxes {
public:
    HeldBoxes();
    ~HeldBoxes();
    HeldBoxes(const HeldBoxes&) = delete;
    HeldBoxes& operator=(const HeldBoxes&) = delete;

    std::vector<Request> Take() { return std::move(m_requests); }

private:
    friend int show(const QString&, const QString&, Icon, Buttons);
    std::vector<Request> m_requests;
};

// Installs the responder and returns the previous one.
Responder setResponder(Responder responder);

// The answer a box gets when nobody can ask the user.
int safestAnswer(Buttons buttons);

int show(const QString& text, const QString& caption, Icon icon, Buttons buttons);

// Error box: caption string 5001, error icon, OK.
int error(const QString& text);
// Information box: caption string 5005, information icon, OK.
int information(const QString& text);
// Question box: caption string 5004, question icon, Yes and No (and Cancel when asked).
int question(const QString& text, bool withCancel = false);
// The application's plain box: the program's title as caption.
int pureMessageBox(const QString& text, Icon icon, Buttons buttons);
// The application's plain box with OK.
int showMessage(const QString& text);

} // namespace MessageBox
