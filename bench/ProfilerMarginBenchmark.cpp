// The profiler's margin on a large unit: a 10,000-line unit whose every line has its figures,
// opened in an editor and scrolled page by page from the first to the last page, each page
// painted before the next; against the same editor on the same text without the profiler margin,
// in the same run. Runs alternate between the two; each figure is the median of its runs.
// Target: at most 1.3 times the baseline.
//
//   build/ci/bench/profiler_margin_benchmark [runs]

#include "../tests/Editor/DialectView.h"
#include "BenchFigure.h"
#include "Editor/EditorHost.h"
#include "Editor/TextViewArea.h"
#include "Tree/HandOverState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Lines = 10000;
const QString UnitKey = QStringLiteral("APP.BIG_UNIT,2");

// The profiler on, and every line of the unit profiled.
class ProfiledHost : public EditorHost {
public:
    bool GetProfilerState() const override { return true; }
    std::vector<LineTiming> GetProfilerTimings(const QString& unitKey) const override {
        std::vector<LineTiming> timings;
        if (unitKey == UnitKey) {
            timings.reserve(Lines);
            for (int line = 1; line <= Lines; ++line) {
                const qint64 hits = 1 + line % 17;
                timings.push_back({line, hits * (100 + line % 1000), 100 + line % 1000, hits});
            }
        }
        return timings;
    }
    void SetCaretPosition(const QString&) override {}
    bool GetDebuggerRunning() const override { return false; }
    bool GetDebuggerMode() const override { return false; }
    void SetDebuggerRunning(bool) override {}
    void SetProfiler(bool) override {}
    void ShowOutputLine(const QString&) override {}
    void ClearStatusError() override {}
    void FullScreenModeOff() override {}
    void InvalidateMainFrame() override {}
    bool PromptSaveFileName(QWidget*, QString&) override { return false; }
};

// The editor of the unit, as a stored unit's opener makes it.
class UnitView : public DialectView {
public:
    using DialectView::DialectView;

protected:
    QString ProfileUnitKey() override { return UnitKey; }
};

QString UnitText() {
    QStringList lines{QStringLiteral("PACKAGE BODY big_unit IS")};
    while (lines.size() < Lines - 1) {
        lines << QStringLiteral("  v_total := v_total + f_rate(%1) * 2;  -- line %1").arg(lines.size() + 1);
    }
    lines << QStringLiteral("END big_unit;");
    return lines.join(u'\n');
}

// Opening the editor and paging from the first to the last page, in milliseconds.
double OpenAndScroll(const QString& text, bool withMargin, bool& marginShown) {
    QElapsedTimer timer;
    timer.start();
    CCrystalTextBuffer buffer;
    buffer.InitNew(CCrystalTextBuffer::NewTextMode, false);
    buffer.LoadFromStringA(text);
    HandOverState::Application()->SetBigMarginAllowed(withMargin ? 1 : 0);
    UnitView view(&buffer, &OracleDialect());
    // The unit is known once the view is whole, as once a stored unit's editor has its container.
    view.RefreshProfilerMargin();
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    view.Viewport()->repaint();
    if (!QTest::qWaitForWindowExposed(&view)) {
        return -1;
    }
    QWidget* keys = view.GetArea();
    view.setFocus();
    while (view.GetCursorPos().y() < buffer.GetLineCount() - 1) {
        QTest::keyClick(keys, Qt::Key_PageDown);
        view.Viewport()->repaint();
    }
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    marginShown = view.GetProfilerMargin();
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    HandOverState state;
    HandOverState::SetApplication(&state);
    ProfiledHost host;
    EditorHost::Install(&host);
    const QString text = UnitText();
    std::vector<double> margin;
    std::vector<double> plain;
    bool shownWith = false;
    bool shownWithout = true;
    for (int run = 0; run < runs; ++run) {
        margin.push_back(OpenAndScroll(text, true, shownWith));
        plain.push_back(OpenAndScroll(text, false, shownWithout));
        if (margin.back() < 0 || plain.back() < 0) {
            std::printf("the editor was never shown\n");
            return 1;
        }
        std::printf("run %d: with margin %.1f ms, without %.1f ms\n", run + 1, margin.back(), plain.back());
    }
    EditorHost::Install(nullptr);
    HandOverState::SetApplication(nullptr);
    if (!shownWith || shownWithout) {
        std::printf("the margin was not shown as asked: the figures compare nothing\n");
        return 1;
    }
    const double with = Median(margin);
    const double without = Median(plain);
    std::printf("%d lines, open and page to the end: with the profiler margin %.1f ms, without %.1f ms "
                "(median of %d): %.2f times (target at most 1.3)\n",
                Lines, with, without, runs, with / without);
    BenchFigure::Ratio("profiler margin, open and page to the end", with, without, 1.3);
    return 0;
}
