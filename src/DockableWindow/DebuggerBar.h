#pragma once

#include <QDockWidget>

class DeferredPixmaps;
class QIcon;

// A docking bar of the debugger: its one control fills it and shows the output window's font.
// The control is made when the bar is first shown or its control first asked for, so that a start
// does not build the controls of the bars it keeps hidden.
class DebuggerBar : public QDockWidget {
    Q_OBJECT
public:
    explicit DebuggerBar(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // The output window's font from the options (face 14, size 15 in points); options without
    // a face or a size leave the control's font as it is.
    void SetNewFont();
    // The width that shows the control's content whole: its columns or its lines.
    int ContentWidth() const;
    // True once, at the first time the bar is shown: then it is sized to its content.
    bool TakeFirstShow();

protected:
    // The bar's control, made now when the bar has none yet.
    QWidget* Control();
    // Makes the control and hands it to SetControl.
    virtual void MakeControl() = 0;
    // The control the bar holds, in its font.
    void SetControl(QWidget* control);

private:
    bool m_shown = false;
};

// The picture at that index of the work bar's images; none when the list lacks it.
QIcon MainImage(const DeferredPixmaps* images, int index);
