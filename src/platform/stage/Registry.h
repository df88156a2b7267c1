// Names of everything on the stage: panels and free elements at the top level,
// their controls below them ("page03Ceil/returnBtn").
#pragma once

#include <QGraphicsObject>
#include <QHash>
#include <QPointer>
#include <QString>

namespace zyv {

class Registry
{
public:
    void add(QGraphicsObject *object);
    // A path of names: the first is a top-level name, each further one a
    // descendant of the one before. Null when nothing has that path.
    QGraphicsObject *find(const QString &path) const;

private:
    QHash<QString, QGraphicsObject *> m_top;
    // Paths found before: a search walks the panel's whole tree, and the
    // controllers look the same paths up at every action.
    mutable QHash<QString, QPointer<QGraphicsObject>> m_found;
};

} // namespace zyv
