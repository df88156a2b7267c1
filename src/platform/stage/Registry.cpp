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

QGraphicsObject *Registry::find(const QString &path) const
{
    const QStringList names = path.split(QLatin1Char('/'));
    QGraphicsObject *object = m_top.value(names.first());
    for (qsizetype i = 1; object && i < names.size(); ++i)
        object = findDescendant(object, names[i]);
    return object;
}

} // namespace zyv
