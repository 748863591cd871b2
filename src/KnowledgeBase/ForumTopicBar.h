#pragma once

#include <QToolBox>

class QListWidget;

// The topics of the forum window: five folders of topic captions, the first open. A click on a
// topic tells its caption; the bar's context menu switches between small and big icons.
class ForumTopicBar : public QToolBox {
    Q_OBJECT
public:
    static constexpr int BigIconSize = 32;
    static constexpr int SmallIconSize = 16;

    explicit ForumTopicBar(QWidget* parent = nullptr);

    void SetBigIcons(bool big);
    bool HasBigIcons() const { return m_big; }
    QListWidget* GetFolder(int index) const;

signals:
    // An item of the open folder was clicked.
    void TopicClicked(const QString& caption);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_big = true;
};
