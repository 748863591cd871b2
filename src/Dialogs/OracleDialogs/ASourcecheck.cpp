#include "Dialogs/OracleDialogs/ASourcecheck.h"

#include "platform/OutputWindow.h"
#include "platform/ProgressDisplay.h"
#include "platform/Strings.h"

namespace {

constexpr int Started = 5007;
constexpr int Ended = 5008;
constexpr int NothingExamined = 9252;
constexpr int FirstPosition = 10;
constexpr int LastPosition = 100;
// Ninety steps of the progress over about a second.
constexpr int StepMs = 11;

} // namespace

ASourcecheck::ASourcecheck(QObject* parent) : QObject(parent) {
    m_timer.setInterval(StepMs);
    connect(&m_timer, &QTimer::timeout, this, &ASourcecheck::Step);
}

void ASourcecheck::performCheck(OutputWindow* output, ProgressDisplay* progress) {
    m_output = output;
    m_progress = progress;
    if (m_output != nullptr) {
        m_output->ClearOutput();
        m_output->ShowOutputLineText(Strings::load(Started));
    }
    if (m_progress != nullptr) {
        m_progress->SetProgressRange(FirstPosition, LastPosition);
    }
    m_position = FirstPosition;
    m_timer.start();
}

void ASourcecheck::Step() {
    if (m_progress != nullptr) {
        m_progress->SetProgressPosition(m_position);
    }
    if (++m_position < LastPosition) {
        return;
    }
    m_timer.stop();
    if (m_progress != nullptr) {
        m_progress->ResetProgress();
    }
    if (m_output != nullptr) {
        m_output->ShowOutputLineText(Strings::load(Ended));
        // Until checks exist, no count of warnings and errors is given: it would read as clean.
        m_output->ShowOutputLineText(Strings::load(NothingExamined));
    }
    emit finished();
}
