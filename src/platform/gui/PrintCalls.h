#pragma once

#include <QMarginsF>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

// What the program asks of Qt's printing library. Its printers and dialogs lie in a module
// (korvane_print) that the program opens when it first prints (PrintModule): a start loads no
// printing library.
struct PrintCalls {
    // Draws the pages on the printer it is given.
    using Job = std::function<void(QPagedPaintDevice& printer)>;

    // A printer of the screen's or of the printer's own resolution; the print dialog first when
    // asked for, and the job once it is accepted (at once without it).
    void (*print)(QWidget* parent, bool highResolution, bool askFirst, const Job& job);
    // The print preview over a printer of that resolution; the job draws each preview's pages.
    void (*preview)(QWidget* parent, bool highResolution, const Job& job);
    // The page set-up dialog over these margins in millimetres: the accepted margins, or none.
    std::optional<QMarginsF> (*pageSetup)(QWidget* parent, const QMarginsF& millimetres);
    // A printer's pages take the whole paper: the origin at its corner, no margins.
    void (*setFullPage)(QPagedPaintDevice& printer);
    // The printer's resolution in dots per inch.
    int (*resolution)(const QPagedPaintDevice& printer);
};

// The module's function that returns its calls.
inline constexpr const char* PrintCallsSymbol = "KorvanePrintCalls";
