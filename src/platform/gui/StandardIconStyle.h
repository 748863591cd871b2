#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style, keeping the standard pictures it has made: the style reads its picture
// files anew for each one asked for, and every tool bar asks for its extension button's picture
// while it is built, every command picture of the style when its button is sized. Only the
// pictures asked for without a widget are kept, for the layout direction, and with an option for
// its direction, state and palette as well.
//
// The pictures the start shows are read from the base style's own files by the PNG reader alone,
// each size when it is first drawn: the base style has every picture file's format guessed, which
// loads each image plugin the system has while the main window is built, and reads every size.
class StandardIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The application's usual style under this one, for the application from now on.
    static void Install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    struct Key {
        int standard;
        bool rightToLeft;
        int state;
        qint64 palette;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.standard, key.rightToLeft, key.state, key.palette);
    }

    // The picture of the base style's files, or a null icon for a picture the base style may
    // make otherwise.
    QIcon FromBaseStyleFiles(StandardPixmap standardIcon, const QStyleOption* option) const;

    mutable QHash<Key, QIcon> m_icons;
    mutable QHash<int, QIcon> m_read;
};
