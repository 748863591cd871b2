// The editor on large files, in one run: a 100 MB SQL script (the SQL files of the PostgreSQL 15
// server package repeated, with block comments and strings over several lines) and a 100 MB file
// of 1 MB lines (extended INSERT statements as dumps write them). For each file: open until the
// first coloured page is painted, Ctrl+End (which follows the parse state through every line),
// 200 PageDowns at the top, in the middle and at the end, and typing on line 10 while a second
// pane of the same text shows the last page. Beside it the same on a QPlainTextEdit with a
// QSyntaxHighlighter that knows the same keywords and carries the block comment from block to
// block, and a plain loop that reads the file in 32 KB blocks into one std::string per line.
// Every figure is printed, with the ratios the editor is held to.
//
//   build/ci/bench/editor_benchmark [--benchmark_filter=...]

#include "../tests/Editor/DialectView.h"
#include "BenchFigure.h"
#include "Editor/TextViewArea.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr qint64 FileSize = 100LL * 1024 * 1024;

double nowMs(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The memory the program holds: the heap in use and its mapped blocks. The resident size would
// count pages an earlier measurement freed but the allocator kept.
long residentKb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

void processEvents() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// ---- The files -------------------------------------------------------------------------------

QByteArray ScriptPiece() {
    QByteArray piece;
    const QDir folder(QStringLiteral("/usr/share/postgresql/15"));
    for (const QString& name : folder.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            piece += file.readAll();
        }
    }
    if (piece.isEmpty()) {
        for (int i = 0; i < 2000; ++i) {
            piece +=
                "SELECT c.relname, n.nspname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                "WHERE c.relkind = 'r' AND n.nspname <> 'pg_catalog';\n";
        }
    }
    piece += "/* a block comment\n   over several lines\n   of the script */\n"
             "INSERT INTO notes VALUES ('a string\nover two lines');\n";
    return piece;
}

QByteArray DumpLine(int number) {
    QByteArray line = "INSERT INTO `orders` VALUES ";
    for (int row = 0; line.size() < 1024 * 1024; ++row) {
        line += "(" + QByteArray::number(number * 100000 + row) + ",'customer " +
                QByteArray::number(row % 977) +
                "','2024-01-01 12:00:00',12.50,'a note with \\'quotes\\' and -- dashes'),";
    }
    line.back() = ';';
    return line + "\n";
}

QString WriteFile(const QTemporaryDir& folder, const QString& name,
                  const std::function<QByteArray(int)>& piece) {
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; file.size() < FileSize; ++i) {
        file.write(piece(i));
    }
    return path;
}

// ---- The baseline ----------------------------------------------------------------------------

class KeywordHighlighter : public QSyntaxHighlighter {
public:
    explicit KeywordHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
        QStringList words;
        for (std::string_view word : PostgreSqlDialect().keywords.Words()) {
            words << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        }
        m_keywords = QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(words.join(u'|')),
                                        QRegularExpression::CaseInsensitiveOption);
        m_keyword.setForeground(Qt::blue);
        m_comment.setForeground(Qt::darkGreen);
    }

protected:
    void highlightBlock(const QString& text) override {
        for (auto match = m_keywords.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch hit = match.next();
            setFormat(static_cast<int>(hit.capturedStart()), static_cast<int>(hit.capturedLength()),
                      m_keyword);
        }
        setCurrentBlockState(0);
        qsizetype start = previousBlockState() == 1 ? 0 : text.indexOf(QStringLiteral("/*"));
        while (start >= 0) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), start);
            if (end < 0) {
                setCurrentBlockState(1);
                setFormat(static_cast<int>(start), static_cast<int>(text.size() - start), m_comment);
                break;
            }
            setFormat(static_cast<int>(start), static_cast<int>(end + 2 - start), m_comment);
            start = text.indexOf(QStringLiteral("/*"), end + 2);
        }
    }

private:
    QRegularExpression m_keywords;
    QTextCharFormat m_keyword;
    QTextCharFormat m_comment;
};

// ---- Measurements ----------------------------------------------------------------------------

struct Figures {
    double plainOpenMs = 0;
    long plainKb = 0;
    double openMs = 0;
    long openKb = 0;
    double ctrlEndMs = 0;
    std::map<std::string, std::vector<double>> pageDowns; // "top", "middle", "end"
    std::vector<double> typing;
    std::vector<double> enter;
    double parsedPerKey = 0; // lines parsed by both views for each typed character
    double baselineOpenMs = 0;
    long baselineKb = 0;
    std::map<std::string, std::vector<double>> baselinePageDowns;
};

std::map<std::string, Figures> figures; // by file
std::map<std::string, QString> paths;

double PlainLoop(const QString& path, long& heldKb) {
    const long before = residentKb();
    QElapsedTimer timer;
    timer.start();
    std::vector<std::string> lines(1);
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    std::vector<char> block(32 * 1024);
    for (std::size_t read; (read = std::fread(block.data(), 1, block.size(), file)) > 0;) {
        const char* at = block.data();
        const char* end = at + read;
        while (at < end) {
            const auto* lineEnd =
                static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            lines.back().append(at, lineEnd != nullptr ? lineEnd : end);
            if (lineEnd == nullptr) {
                break;
            }
            lines.emplace_back();
            at = lineEnd + 1;
        }
    }
    std::fclose(file);
    benchmark::DoNotOptimize(lines.data());
    const double elapsed = nowMs(timer);
    heldKb = residentKb() - before;
    return elapsed;
}

std::vector<double> PageDowns(QWidget* keys, QWidget* viewport, int times) {
    std::vector<double> each;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(keys, Qt::Key_PageDown);
        viewport->repaint();
        each.push_back(nowMs(timer));
    }
    return each;
}

void BM_PlainLoop(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        figures[file].plainOpenMs = PlainLoop(paths[file], figures[file].plainKb);
        state.SetIterationTime(figures[file].plainOpenMs / 1000);
    }
}

void BM_Editor(benchmark::State& state, const std::string& file) {
    Figures& f = figures[file];
    for (auto _ : state) {
        const long before = residentKb();
        QElapsedTimer timer;
        timer.start();
        CCrystalTextBuffer buffer;
        buffer.LoadFromFile(paths[file]);
        DialectView view(&buffer, &PostgreSqlDialect());
        view.resize(1000, 700);
        view.show();
        view.Viewport()->repaint();
        f.openMs = nowMs(timer);
        processEvents();
        f.openKb = residentKb() - before;
        view.setFocus();
        QWidget* keys = view.GetArea();

        timer.restart();
        QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
        view.Viewport()->repaint();
        f.ctrlEndMs = nowMs(timer);

        view.MoveCtrlHome(false);
        processEvents();
        f.pageDowns["top"] = PageDowns(keys, view.Viewport(), 200);
        view.GoToLine(buffer.GetLineCount() / 2);
        processEvents();
        f.pageDowns["middle"] = PageDowns(keys, view.Viewport(), 200);
        QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
        processEvents();
        f.pageDowns["end"] = PageDowns(keys, view.Viewport(), 200);

        // A second pane of the same text shows the last page while line 10 is edited.
        DialectView last(&buffer, &PostgreSqlDialect());
        last.resize(1000, 700);
        last.show();
        last.MoveCtrlEnd(false);
        last.Viewport()->repaint();
        view.GoToLine(9);
        view.setFocus();
        processEvents();
        view.parsedLines = 0;
        last.parsedLines = 0;
        for (int i = 0; i < 50; ++i) {
            timer.restart();
            QTest::keyClick(keys, Qt::Key_X);
            view.Viewport()->repaint();
            last.Viewport()->repaint();
            f.typing.push_back(nowMs(timer));
        }
        f.parsedPerKey = static_cast<double>(view.parsedLines + last.parsedLines) / 50;
        for (int i = 0; i < 20; ++i) {
            timer.restart();
            QTest::keyClick(keys, Qt::Key_Return);
            view.Viewport()->repaint();
            last.Viewport()->repaint();
            f.enter.push_back(nowMs(timer));
        }
        state.SetIterationTime(f.openMs / 1000);
    }
}

void BM_Baseline(benchmark::State& state, const std::string& file) {
    Figures& f = figures[file];
    for (auto _ : state) {
        const long before = residentKb();
        QElapsedTimer timer;
        timer.start();
        QFile input(paths[file]);
        input.open(QIODevice::ReadOnly);
        QPlainTextEdit edit;
        KeywordHighlighter highlighter(edit.document());
        edit.setPlainText(QString::fromUtf8(input.readAll()));
        edit.resize(1000, 700);
        edit.show();
        edit.viewport()->repaint();
        f.baselineOpenMs = nowMs(timer);
        processEvents();
        f.baselineKb = residentKb() - before;
        edit.setFocus();
        f.baselinePageDowns["top"] = PageDowns(&edit, edit.viewport(), 200);
        QTextCursor cursor(edit.document()->findBlockByNumber(edit.document()->blockCount() / 2));
        edit.setTextCursor(cursor);
        processEvents();
        f.baselinePageDowns["middle"] = PageDowns(&edit, edit.viewport(), 200);
        edit.moveCursor(QTextCursor::End);
        processEvents();
        f.baselinePageDowns["end"] = PageDowns(&edit, edit.viewport(), 200);
        state.SetIterationTime(f.baselineOpenMs / 1000);
    }
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void Report() {
    for (const auto& [file, f] : figures) {
        std::printf("\n== %s (%.0f MB)\n", file.c_str(), static_cast<double>(FileSize) / (1024 * 1024));
        std::printf(
            "open to first coloured page: editor %.0f ms, plain loop %.0f ms, QPlainTextEdit %.0f ms\n",
            f.openMs, f.plainOpenMs, f.baselineOpenMs);
        std::printf("  ratio to the plain loop %.2f (at most 1.5), to QPlainTextEdit %.3f (at most 0.25)\n",
                    f.openMs / f.plainOpenMs, f.openMs / f.baselineOpenMs);
        std::printf("first Ctrl+End %.0f ms: %.2f of the open time (at most 1)\n", f.ctrlEndMs,
                    f.ctrlEndMs / f.openMs);
        const std::string path = "editor, " + file + ", ";
        BenchFigure::Ratio(path + "open vs the plain loop", f.openMs, f.plainOpenMs, 1.5);
        BenchFigure::Ratio(path + "open vs QPlainTextEdit", f.openMs, f.baselineOpenMs, 0.25);
        BenchFigure::Ratio(path + "first Ctrl+End vs the open", f.ctrlEndMs, f.openMs, 1);
        for (const char* where : {"top", "middle", "end"}) {
            const auto ours = f.pageDowns.find(where);
            const auto theirs = f.baselinePageDowns.find(where);
            if (ours == f.pageDowns.end() || theirs == f.baselinePageDowns.end()) {
                continue;
            }
            std::printf("PageDown at the %s: editor median %.2f ms, largest %.2f ms (none above 16); "
                        "QPlainTextEdit median %.2f ms, largest %.2f ms; median ratio %.2f (at most 2)\n",
                        where, Median(ours->second), Largest(ours->second), Median(theirs->second),
                        Largest(theirs->second),
                        Median(ours->second) / std::max(Median(theirs->second), 1e-3));
            BenchFigure::Milliseconds(path + "PageDown at the " + where + ", largest", Largest(ours->second),
                                      16);
            BenchFigure::Ratio(path + "PageDown at the " + where + " vs QPlainTextEdit", Median(ours->second),
                               std::max(Median(theirs->second), 1e-3), 2);
        }
        std::printf(
            "typing on line 10 with a pane on the last page: median %.2f ms, largest %.2f ms (at most 16)\n",
            Median(f.typing), Largest(f.typing));
        BenchFigure::Milliseconds(path + "typing with a pane on the last page, largest", Largest(f.typing),
                                  16);
        std::printf("lines parsed per typed character, both views: %.1f\n", f.parsedPerKey);
        std::printf("Enter there: median %.2f ms, largest %.2f ms (at most 50)\n", Median(f.enter),
                    Largest(f.enter));
        BenchFigure::Milliseconds(path + "Enter there, largest", Largest(f.enter), 50);
        std::printf(
            "memory held after opening: editor %ld MB (%.2f of the file, at most 3), plain loop %ld MB, "
            "QPlainTextEdit %ld MB (editor/QPlainTextEdit %.2f, at most 0.5)\n",
            f.openKb / 1024, static_cast<double>(f.openKb) * 1024 / FileSize, f.plainKb / 1024,
            f.baselineKb / 1024, static_cast<double>(f.openKb) / std::max(f.baselineKb, 1L));
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    const QByteArray script = ScriptPiece();
    paths["script"] = WriteFile(folder, QStringLiteral("script.sql"), [&script](int) { return script; });
    paths["dump"] = WriteFile(folder, QStringLiteral("dump.sql"), DumpLine);
    for (const std::string file : {"script", "dump"}) {
        benchmark::RegisterBenchmark(("PlainLoop/" + file).c_str(), BM_PlainLoop, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Editor/" + file).c_str(), BM_Editor, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("QPlainTextEdit/" + file).c_str(), BM_Baseline, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Report();
    return 0;
}
