// Names of everything on the stage: panels and free elements at the top level,
// their controls below them ("page03Ceil/returnBtn").
#pragma once

#include <QGraphicsObject>
#include <QHash>
#include <QString>

namespace zyv {

class Registry
{
public:
    void add(QGraphicsObject *object);
    // A path of names: the first is a top-level name, each further one the
    // first descendant of that name of the one before, breadth first. Null
    // when nothing has that path. Searched afresh each time: items are added,
    // removed, renamed and restacked at run time, and nothing tells of it.
    QGraphicsObject *find(const QString &path) const;
    // The top-level objects, in no order.
    QList<QGraphicsObject *> tops() const { return m_top.values(); }

private:
    QHash<QString, QGraphicsObject *> m_top;
};

} // namespace zyv
