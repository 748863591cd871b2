#pragma once

#include <QLineEdit>
#include <QPointer>

// The in-place edit of a property list. Enter acts as Tab, so that the owner moves on to the
// next row; Escape puts back the text the row had when editing began and hands the focus to
// the refocus window.
class APropertyListEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit APropertyListEdit(QWidget* parent = nullptr);

    void SetRestoreText(QWidget* refocus, const QString& text);

signals:
    // Enter or Tab: the owner moves to the next row (Shift+Tab: the previous one).
    void TabPressed(bool backwards);

protected:
    bool event(QEvent* event) override;

private:
    QString m_restore;
    QPointer<QWidget> m_refocus;
};
