#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

class ATreeElement;

// One measured run: the time until the work was done and the longest stall of the
// user-interface thread meanwhile (the largest gap of a 1 ms heartbeat timer).
struct Sample {
    double totalMs;
    double stallMs;
};

double median(std::vector<double> values);

// Runs the action and processes events until the condition holds, watching the heartbeat.
template <class Action, class Done> Sample Measure(Action action, Done done) {
    QElapsedTimer clock;
    qint64 lastBeat = 0;
    qint64 longest = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastBeat);
        lastBeat = now;
    });
    heartbeat.start();
    clock.start();
    action();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const qint64 total = clock.nsecsElapsed();
    longest = std::max(longest, total - lastBeat);
    return {double(total) / 1e6, double(longest) / 1e6};
}

// The node's children are in and no listing of its connection runs.
bool Idle(ATreeElement* node);

// Prints every run, then the median time and the longest stall as ratios to the baseline with
// their targets.
void Print(const char* what, const std::vector<Sample>& samples, double baseline, double totalTarget,
           double stallTarget);

// The MariaDB case: a database of 10,000 tables against SHOW TABLES through the mariadb client.
int RunMariaDbTree();
