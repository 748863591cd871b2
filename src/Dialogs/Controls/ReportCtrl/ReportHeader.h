#pragma once

#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

// The report's column header. A section's size from its contents is worked out once for each
// look of the section and kept: the list asks for the header's size several times whenever its
// rows change, and the header measures every section's title each time.
class ReportHeader : public QHeaderView {
public:
    explicit ReportHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    // What a section's size comes from, apart from the header's font and style.
    struct Look {
        QString text;
        QString font;
        qint64 icon;
        bool sortIndicator;
        friend bool operator==(const Look&, const Look&) = default;
        friend size_t qHash(const Look& look, size_t seed = 0) {
            return qHashMulti(seed, look.text, look.font, look.icon, look.sortIndicator);
        }
    };

    mutable QHash<Look, QSize> m_sizes;
};
