#pragma once

#include <QDialog>

class QLineEdit;

// The modal dialog about the product: name and version, and how much of each system resource is
// free. Linux has a measure only for the system's memory; the two other kinds show "n/a".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The read-only field of a resource kind: 0 system, 1 GDI, 2 user.
    QLineEdit* GetResourceField(int kind) const { return m_fields[kind]; }

    // The free share of the system's memory in percent, from /proc/meminfo; empty when unreadable.
    static QString FreeMemoryPercent(const QString& meminfoPath = QStringLiteral("/proc/meminfo"));

private:
    QLineEdit* m_fields[3] = {};
};
