#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

// A button drawn entirely by pictures, one per state: up, pressed, focused and disabled. The
// pictures come from the program's button pictures named after a caption and the state's letter
// ("mappe" loads mappeu, mapped, mappef and mappex); a state without its own picture shows the
// up picture.
class BitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    enum State { Up, Down, Focused, Disabled };

    explicit BitmapButton(QWidget* parent = nullptr);

    // False, and nothing drawn, when the caption has no up picture.
    bool AutoLoad(const QString& caption);
    // The picture the button shows in its present state.
    const QPixmap& CurrentPicture() const;
    static QString PictureFile(const QString& caption, State state);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QPixmap, 4> m_pictures;
};
