#include "Dialogs/Controls/CachedScrollBar.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QImage shownOnScreen(const QWidget& window, const QWidget& bar) {
    return window.screen()
        ->grabWindow(window.winId(), bar.x(), bar.y(), bar.width(), bar.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The kept bar beside a plain one in the same state (both away from the pointer, which rests at
// the window's corner): what the window shows of both is the same on the first paint, from a kept
// image, and after every change, so that no kept image is ever shown stale.
TEST(CachedScrollBar, ShowsWhatAPlainBarShowsInEveryStateAndAfterEveryChange) {
    const struct {
        const char* what;
        Qt::Orientation orientation;
        QSize size;
        int maximum;
        int pageStep;
        int value;
        bool enabled;
    } cases[] = {
        {"tall, at the top", Qt::Vertical, {16, 700}, 4967, 33, 0, true},
        {"tall, in the middle", Qt::Vertical, {16, 700}, 4967, 33, 2400, true},
        {"tall, at the end", Qt::Vertical, {16, 700}, 4967, 33, 4967, true},
        {"nothing to scroll", Qt::Vertical, {16, 700}, 0, 33, 0, true},
        {"disabled", Qt::Vertical, {16, 300}, 100, 10, 40, false},
        {"wide", Qt::Horizontal, {900, 16}, 480, 900, 120, true},
        {"tall, at the top again", Qt::Vertical, {16, 700}, 4967, 33, 0, true},
        // A list filling: the range grows while the slider stays at its shortest at the top, then
        // the slider moves by less than a pixel, then just off the end.
        {"longer, at the top", Qt::Vertical, {16, 700}, 99967, 33, 0, true},
        {"longer still, at the top", Qt::Vertical, {16, 700}, 199967, 33, 0, true},
        {"longer still, one step down", Qt::Vertical, {16, 700}, 199967, 33, 1, true},
        {"longer still, at the end", Qt::Vertical, {16, 700}, 199967, 33, 199967, true},
        {"longer still, one step before the end", Qt::Vertical, {16, 700}, 199967, 33, 199966, true},
    };
    QWidget window;
    window.resize(1000, 800);
    QScrollBar plain(&window);
    CachedScrollBar kept(Qt::Vertical, &window);
    window.show();
    for (const auto& c : cases) {
        for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&kept)}) {
            const QPoint beside = c.orientation == Qt::Vertical ? QPoint(20, 0) : QPoint(0, 20);
            bar->setOrientation(c.orientation);
            bar->setGeometry(QRect(QPoint(50, 50) + (bar == &plain ? QPoint() : beside), c.size));
            bar->setRange(0, c.maximum);
            bar->setPageStep(c.pageStep);
            bar->setValue(c.value);
            bar->setEnabled(c.enabled);
        }
        QApplication::processEvents();
        EXPECT_EQ(shownOnScreen(window, kept), shownOnScreen(window, plain)) << c.what;
        kept.update();
        QApplication::processEvents();
        EXPECT_EQ(shownOnScreen(window, kept), shownOnScreen(window, plain)) << c.what << ", repainted";
    }
}

} // namespace
