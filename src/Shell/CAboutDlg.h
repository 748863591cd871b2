#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// The modal dialog about the product: name and version, and how much of each system resource is
// free. Linux has a measure only for the system's memory; the two other kinds show "n/a". The
// maker's web address and the support mail address are settings ("WebAddress" and "SupportMail"
// of "Software\Korvane"); a link whose setting is missing is not shown.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The read-only field of a resource kind: 0 system, 1 GDI, 2 user.
    QLineEdit* GetResourceField(int kind) const { return m_fields[kind]; }
    // The web address (1088) and the mail picture (1089); their targets are their links.
    QLabel* GetWebLink() const { return m_webLink; }
    QLabel* GetMailLink() const { return m_mailLink; }

    // The free share of the system's memory in percent, from /proc/meminfo; empty when unreadable.
    static QString FreeMemoryPercent(const QString& meminfoPath = QStringLiteral("/proc/meminfo"));

private:
    QLineEdit* m_fields[3] = {};
    QLabel* m_webLink = nullptr;
    QLabel* m_mailLink = nullptr;
};
