#pragma once

#include <QLayout>
#include <QList>

// Items in a row that wraps onto further rows where the width runs out, as
// words do: a row of controls stays whole in a narrow window (a laptop at
// 200 %, a large font) instead of making the window wider than the screen.
class FlowLayout : public QLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    [[nodiscard]] int count() const override { return int(items.size()); }
    [[nodiscard]] QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in the rectangle (or only measures); the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> items;
    int horizontal;
    int vertical;
};
