// A drop-down list drawn in the scene, made for fingers: a closed field that
// opens a scrollable list of tall rows above everything else on the stage.
#pragma once

#include <QGraphicsObject>
#include <QPointer>
#include <QVariant>

namespace zyv {

struct DropDownItem
{
    QString label;
    QVariant data;
};

struct DropDownStyle
{
    int textPadding = 6;
    int arrowWidth = 10;
    int rowHeight = 50;
    int pixelSize = 20;
    int maxVisibleRows = 8;
    int radius = 8;
    QString family;
    QColor text, disabledText, field, disabledField, border, arrow;
    QColor listBackground, rowSelected, rowPressed, separator;
};

class DropDownList;

class DropDown : public QGraphicsObject
{
    Q_OBJECT
public:
    DropDown(const QString &name, QSizeF size, QGraphicsItem *parent = nullptr);
    ~DropDown() override;

    // Replacing the items selects the first one; no change event (contentChanged only).
    void setItems(const QList<DropDownItem> &items);
    const QList<DropDownItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    int currentIndex() const { return m_index; }
    // A position set by the program raises no change event (contentChanged only).
    void setCurrentIndex(int index);
    QString currentLabel() const;
    QVariant currentData() const;

    void setStyle(const DropDownStyle &style);
    const DropDownStyle &style() const { return m_style; }
    // The text format of the closed field and of the list rows, in pixels.
    void setTextFormat(int pixelSize);
    // The field may show its own text format (the saved-image list styles its
    // rows at start and its field only when it is filled).
    void setFieldPixelSize(int pixelSize);

    // On a printed page the control reads as its value: no field, border or arrow.
    void setPrintMode(bool on);
    bool printMode() const { return m_printMode; }
    // Where the printed value stands in the field: left by default, in line with
    // the labels above it.
    void setPrintAlignment(Qt::Alignment horizontal) { m_printAlignment = horizontal; }

    QSizeF size() const { return m_size; }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // What a finger does: open the list, and pick one of its rows.
    void openList();
    void closeList();
    bool isListOpen() const { return !m_list.isNull(); }
    DropDownList *list() const { return m_list; }
    void pickByUser(int index);

signals:
    // A row picked by the user other than the one shown.
    void changed(int index);
    // The shown row or the rows themselves are others now, set by the program or
    // picked by the user; raised before changed, so that its handlers find the
    // new row wherever it is followed.
    void contentChanged();
    // A tap on the closed field, delivered before the list opens.
    void tapped();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QSizeF m_size;
    QList<DropDownItem> m_items;
    int m_index = -1;
    int m_fieldPixelSize = -1;
    bool m_down = false;
    bool m_printMode = false;
    Qt::Alignment m_printAlignment = Qt::AlignLeft;
    DropDownStyle m_style;
    QPointer<DropDownList> m_list;
};

// The opened list. It covers the whole stage so that a tap beside it closes it.
class DropDownList : public QGraphicsObject
{
    Q_OBJECT
public:
    DropDownList(DropDown *owner, QRectF stage);
    DropDown *owner() const { return m_owner; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // A row's rectangle in scene coordinates, as shown now.
    QRectF rowRect(int row) const;
    void scrollToRow(int row);
    qreal scrollOffset() const { return m_offset; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private:
    int rowAt(QPointF pos) const;
    void setOffset(qreal offset);
    qreal maxOffset() const;

    DropDown *m_owner;
    QRectF m_stage;
    QRectF m_box;
    qreal m_offset = 0;
    int m_pressedRow = -1;
    QPointF m_pressPos;
    qreal m_pressOffset = 0;
    bool m_dragging = false;
    bool m_pressInside = false;
};

} // namespace zyv
