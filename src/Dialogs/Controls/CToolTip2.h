#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

// A plain tooltip: one line of text in a framed box at a point of its owner, shown without
// taking the focus. While it is shown a second Show changes nothing, not even its place.
class CToolTip2 : public QWidget {
    Q_OBJECT

public:
    CToolTip2();

    // Remembers the owner, which must not be null, and makes the font; false without an owner.
    bool Create(QWidget* owner);
    // The text without its trailing white space.
    void SetText(const QString& text);
    QString GetText() const { return m_text; }
    // Shows the text with its top left corner at the point of the owner; 0 when there is no text
    // or the tooltip is shown already, else 1.
    int Show(const QPoint& point);
    void Close();
    int GetStatus() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize BoxSize() const;

    QString m_text;
    QPointer<QWidget> m_owner;
    int m_shown = 0;
    QPoint m_point;
    QFont m_font;
};
