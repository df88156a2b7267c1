#include "platform/stage/Registry.h"

#include "platform/stage/Clip.h"

#include <QStringList>

namespace zyv {

void Registry::add(QGraphicsObject *object)
{
    const QString name = object->objectName();
    Q_ASSERT_X(!m_top.contains(name), "Registry::add", qPrintable(name));
    m_top.insert(name, object);
}

namespace {

// Whether an object found for the path still answers to it: alive, with its
// name, under the path's items in turn up to the top-level one.
bool stillAt(const QGraphicsObject *object, QStringView path, const QGraphicsObject *top)
{
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    if (!object || cut < 0 || object->objectName() != path.mid(cut + 1))
        return false;
    path.truncate(cut);
    for (const QGraphicsItem *item = object->parentItem(); item; item = item->parentItem()) {
        cut = path.lastIndexOf(QLatin1Char('/'));
        if (cut < 0)
            return item->topLevelItem() == top;
        const QGraphicsObject *ancestor = item->toGraphicsObject();
        if (ancestor && ancestor->objectName() == path.mid(cut + 1))
            path.truncate(cut);
    }
    return false;
}

} // namespace

QGraphicsObject *Registry::find(const QString &path) const
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    QGraphicsObject *top = m_top.value(slash < 0 ? path : path.left(slash));
    if (!top || slash < 0)
        return top;
    if (QGraphicsObject *known = m_found.value(path); stillAt(known, path, top))
        return known;
    const QStringList names = path.split(QLatin1Char('/'));
    QGraphicsObject *object = top;
    for (qsizetype i = 1; object && i < names.size(); ++i)
        object = findDescendant(object, names[i]);
    if (object)
        m_found.insert(path, object);
    else
        m_found.remove(path);
    return object;
}

} // namespace zyv
