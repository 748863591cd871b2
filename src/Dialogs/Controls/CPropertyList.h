#pragma once

#include <QListWidget>
#include <QPointer>
#include <QStringList>

class APropertyListEdit;
class CPropertyItem;
class QComboBox;
class QPushButton;

// A two-column list of name and value rows, 20 pixels high, with a divider the user drags. The
// value of the selected row is edited in place by a drop-down list, an edit field or a "..."
// button that opens a colour, font or file dialog; every change is written into the row at
// once. The rows belong to the caller.
class CPropertyList : public QListWidget {
    Q_OBJECT

public:
    static constexpr int RowHeight = 20;
    // The divider keeps this far from both sides.
    static constexpr int DividerMargin = 10;

    explicit CPropertyList(QWidget* parent = nullptr);
    ~CPropertyList() override;

    int AddPropertyItem(CPropertyItem* item);
    CPropertyItem* PropertyItem(int row) const;
    // The window that gets the focus when an edit is cancelled with Escape.
    void SetCancelNavigator(QWidget* window) { m_cancelNavigator = window; }
    // Shows the in-place control of the selected row.
    void ShowInPlaceControl();
    void HideEdit();
    int Divider() const { return m_divider; }

    // The choices of a choice list "a|b|": each ends at a "|"; a last choice without one counts.
    static QStringList Choices(const QString& list);

    // The in-place controls, made on first use.
    QComboBox* ChoiceBox() const { return m_combo; }
    APropertyListEdit* Edit() const { return m_edit; }
    QPushButton* DotsButton() const { return m_dots; }
    QPushButton* ValueButton() const { return m_valueButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PropertyRowDelegate;
    QRect valueArea(int row) const;
    bool nearDivider(int x) const;
    void openDialog();
    void moveSelection(bool backwards);

    QPointer<QWidget> m_cancelNavigator;
    QComboBox* m_combo = nullptr;
    APropertyListEdit* m_edit = nullptr;
    QPushButton* m_dots = nullptr;
    QPushButton* m_valueButton = nullptr;
    int m_current = -1;
    int m_divider = 0;
    bool m_tracking = false;
    int m_trackX = -1;
};
