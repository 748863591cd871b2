#include "Shell/ProfilerWindows.h"

#include "Editor/CCrystalTextView.h"
#include "Grid/CMyGridView.h"
#include "Grid/ProfilerRun.h"
#include "Shell/ProfilerEntries.h"

#include <QApplication>

namespace {

void RefreshEditorMargins() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* editor = dynamic_cast<CCrystalTextView*>(widget)) {
            editor->RefreshProfilerMargin();
        }
    }
}

} // namespace

namespace ProfilerWindows {

void Install(ProfilerEntries& entries) {
    CMyGridView::SetPlsqlRunner(
        CMyGridView::Profiler,
        [&entries](CMyGridView& view, int, AConnection* connection, const QString& statement) {
            // The run's clock follows the option as it is when the run starts.
            entries.ChooseClock(ProfilerEntries::MeasureInMilliseconds());
            return ProfilerRun::Start(view, connection, statement, entries, RefreshEditorMargins);
        });
}

void Remove() {
    CMyGridView::SetPlsqlRunner(CMyGridView::Profiler, nullptr);
}

} // namespace ProfilerWindows
