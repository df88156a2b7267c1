// A named display item of the stage: panel, layer, button clip or picture.
#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QTransform>
#include <functional>

class QTouchEvent;

namespace zyv {

class Clip : public QGraphicsObject
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter *, const Clip &)>;

    explicit Clip(const QString &name, QSizeF size = {}, QGraphicsItem *parent = nullptr);

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // Artwork comes from the screen design; the clip only calls it.
    void setPainter(Painter painter);

    // A clip that takes input receives presses and keeps them from the items below.
    void setTakesInput(bool on);
    bool takesInput() const { return m_takesInput; }
    // A button gives pointer feedback: the hand cursor and its pressed look.
    void setButtonMode(bool on);
    bool buttonMode() const { return m_buttonMode; }
    bool isDown() const { return m_down; }

    // The point of the artwork that lies at the clip's position (its centre for
    // markers and handles); the top-left corner by default.
    void setAnchor(QPointF anchor);
    QPointF anchor() const { return m_anchor; }

    // Extra margin around the artwork that still counts as a hit (touch slop).
    void setHitMargin(qreal margin);

    // Free text of the clip's own artwork (captions), read by its painter.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // A zoomable clip, while it takes input and is the topmost clip under the
    // fingers, takes the two-finger zoom, Ctrl + mouse wheel and the touchpad
    // pinch as zoomed(); it turns its own one-finger touches into pressed,
    // moved, left and released, since a clip that accepts touch gets no mouse.
    void setZoomable(bool on);
    bool zoomable() const { return m_zoomable; }
    // A zoom step by factor, as the view hands on a touchpad pinch.
    void zoomBy(qreal factor);
    // The zoomable clip that would take a touch at scenePos, if any.
    static Clip *zoomTargetAt(const QGraphicsScene *scene, QPointF scenePos);

    // A cached clip draws its artwork once into an image at the size, turn and
    // pixel phase at which it is shown, and then blits that image until any of
    // them or its box changes. Only raster painters get the image: a PDF,
    // printer or SVG painter always gets the vectors.
    void setPictureCached(bool on);
    bool pictureCached() const { return m_pictureCached; }

    // Finds a descendant by name (breadth first).
    QGraphicsObject *find(const QString &name) const;

signals:
    void pressed(QPointF scenePos);
    void released(QPointF scenePos);
    void tapped(QPointF scenePos);
    void left();
    void moved(QPointF scenePos);
    // The change of scale since the previous zoom event.
    void zoomed(qreal factor);
    // The mouse wheel without Ctrl over a clip that takes input, in eighths of a
    // degree (120 a notch; positive away from the user). Only a clip with a
    // receiver takes the wheel; others leave it to the items below.
    void wheelScrolled(int delta);
    // The box or the anchor changed, whoever set it.
    void sizeChanged(QSizeF size);
    void anchorChanged(QPointF anchor);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
    bool sceneEvent(QEvent *event) override;

private:
    bool hit(QPointF itemPos) const;
    bool takesTouchAt(QPointF scenePos) const;
    bool touchEvent(QTouchEvent *event);
    void pointerMoved(QPointF itemPos, QPointF scenePos);

    QSizeF m_size;
    QPointF m_anchor;
    Painter m_painter;
    QString m_caption;
    qreal m_hitMargin = 0;
    bool m_takesInput = false;
    bool m_buttonMode = false;
    bool m_down = false;
    bool m_over = false;
    bool m_zoomable = false;

    struct PictureKey
    {
        QTransform linear; // the device transform without its translation
        QRectF box;        // the clip's box, in its own units
        QPointF phase;     // where the box starts within its first device pixel
        bool operator==(const PictureKey &) const = default;
    };
    void paintCached(QPainter *painter);
    void dropPicture();
    bool m_pictureCached = false;
    PictureKey m_pictureKey;
    QImage m_picture;
    QPoint m_pictureOffset;
    bool m_pictureValid = false;
};

// Breadth-first search for a named descendant of any item: the first of that
// name in the order of childItems(), level by level.
QGraphicsObject *findDescendant(const QGraphicsItem *root, QStringView name);
QGraphicsObject *findDescendant(const QGraphicsItem *root, const QString &name);

// Gives a raster painter an explicit clip of its whole device (within any clip
// it has), which changes no pixel. A view paints its items under its window's
// clip alone, and there the raster engine blends thin lines span by span on
// worker threads instead of writing their pixels: call this before many lines.
void clipToDevice(QPainter *painter);

} // namespace zyv
