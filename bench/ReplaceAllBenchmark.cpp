// Replace All on a large file, offscreen: a 50 MB SQL text of 563,754 lines, each with "filler"
// (in various cases) once or twice, open in an edit view; the Replace dialog's "Replace All" of
// "filler" by "FILL" (match case off) from the top of the file, from the click until the
// dialog's handling ends, with the longest the window went without turning its event loop
// meanwhile. The baseline, in the same run: a plain loop of QString::replace over the same lines.
// Three runs of each, taken in turns; an undo between the runs gives the next one the same text.
//
//   build/bench/bench/replace_all_benchmark

#include "../tests/Editor/DialectView.h"
#include "BenchFigure.h"
#include "Editor/CEditReplaceDlg.h"
#include "Editor/TextViewArea.h"
#include "OffscreenBench.h"
#include "TreeBenchTiming.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <cstdio>

namespace {

constexpr int Lines = 563754;
constexpr int Runs = 3;
const QString Find = QStringLiteral("filler");
const QString Replacement = QStringLiteral("FILL");

QStringList MakeLines() {
    QStringList lines;
    lines.reserve(Lines);
    for (int line = 0; line < Lines; ++line) {
        lines << (line % 3 == 0
                      ? QStringLiteral("INSERT INTO bench_rows (id, note, pad) VALUES (%1, 'filler row', "
                                       "'some padding text of the row, Filler');")
                            .arg(line)
                      : QStringLiteral("  -- row %1: a comment line with a FILLER word and more "
                                       "words after it to fill the line up")
                            .arg(line));
    }
    return lines;
}

double PlainLoop(const QStringList& lines) {
    QElapsedTimer clock;
    clock.start();
    qsizetype characters = 0;
    for (const QString& line : lines) {
        QString copy = line;
        copy.replace(Find, Replacement, Qt::CaseInsensitive);
        characters += copy.size();
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return characters > 0 ? ms : 0;
}

int Run() {
    MessageBox::setResponder(
        [](const MessageBox::Request& request) { return MessageBox::safestAnswer(request.buttons); });
    const QStringList lines = MakeLines();
    CCrystalTextBuffer buffer;
    buffer.LoadFromStringA(lines.join(u'\n'));
    std::printf("text: %d lines, %lld characters\n", buffer.GetLineCount(),
                static_cast<long long>(lines.join(u'\n').size()));
    DialectView view(&buffer);
    view.Present({1000, 700});
    CEditReplaceDlg dialog(&view);
    dialog.show();
    dialog.SearchField()->setEditText(Find);
    dialog.ReplacementField()->setEditText(Replacement);
    QPushButton* replaceAll = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        replaceAll = button->text() == Strings::load(8608) ? button : replaceAll;
    }
    if (replaceAll == nullptr) {
        std::printf("no Replace All button\n");
        return 1;
    }
    std::vector<double> plain, replaced;
    double stall = 0;
    for (int run = 0; run < Runs; ++run) {
        plain.push_back(PlainLoop(lines));
        view.SetCursorPos(QPoint(0, 0));
        dialog.m_ptCurrentPos = QPoint(0, 0);
        const TreeBench::Sample sample =
            TreeBench::Measure([&] { replaceAll->click(); }, [] { return true; });
        replaced.push_back(sample.totalMs);
        stall = std::max(stall, sample.stallMs);
        const bool changed = buffer.GetLineString(0).contains(Replacement) &&
                             !buffer.GetLineString(1).contains(Find, Qt::CaseInsensitive);
        std::printf("  plain loop %8.1f ms  Replace All %8.1f ms  longest stall %6.1f ms%s\n", plain.back(),
                    replaced.back(), sample.stallMs, changed ? "" : "  (the text did not change)");
        if (!changed) {
            replaced.back() = -1;
        }
        QTest::keyClick(view.GetArea(), Qt::Key_Z, Qt::ControlModifier);
    }
    const double base = TreeBench::Median(plain), measured = TreeBench::Median(replaced);
    std::printf("Replace All: median %.1f ms against the plain loop's %.1f ms; longest stall %.1f ms\n",
                measured, base, stall);
    if (measured < 0) {
        BenchFigure::NotMeasured("editor Replace All, 50 MB", 3, "x", "the text did not change");
    } else {
        BenchFigure::Ratio("editor Replace All, 50 MB", measured, base, 3);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
