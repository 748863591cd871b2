#pragma once

#include <QStringList>
#include <QTreeWidget>

class DeferredPixmaps;

// The call-stack window's tree: the halted program's frames as one chain, the outermost call at
// the root and the deepest frame at the end, all expanded.
class ACallstackTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // The pictures are the work bar's; every frame shows the same one.
    explicit ACallstackTreeCtrl(const DeferredPixmaps* images, QWidget* parent = nullptr);

    // The tree anew from the backtrace the debugging package printed at this stop.
    void RefreshValues(const QString& backtrace);

    // The backtrace's lines, deepest frame first: each line ends at a line feed, and a last
    // line without one counts too, since the package promises none after it. The lines end at
    // the first blank one, so a text that begins with a line feed has none.
    static QStringList Frames(const QString& backtrace);

    // Wide enough for its frames, and before the first stop for the call block's frame one
    // level in, so the window does not open clipped.
    QSize sizeHint() const override;

private:
    const DeferredPixmaps* m_images;
};
