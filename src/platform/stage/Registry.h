// Names of everything on the stage: panels and free elements at the top level,
// their controls below them ("page03Ceil/returnBtn").
#pragma once

#include <QGraphicsObject>
#include <QHash>
#include <QStringList>

namespace zyv {

class Registry
{
public:
    void add(QGraphicsObject *object);
    // A path of names: the first is a top-level name, each further one a
    // descendant of the one before. Null when nothing has that path.
    QGraphicsObject *find(const QString &path) const;
    template <class T> T *find(const QString &path) const { return qobject_cast<T *>(find(path)); }

    QStringList topLevelNames() const { return m_order; }

private:
    QHash<QString, QGraphicsObject *> m_top;
    QStringList m_order;
};

} // namespace zyv
