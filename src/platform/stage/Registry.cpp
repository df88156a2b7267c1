/*
 * Keeps the top-level objects by name and resolves a slash-separated path by walking down from one
 * of them, name by name.
 */
#include "platform/stage/Registry.h"

#include "platform/stage/Clip.h"

namespace zyv {

void Registry::add(QGraphicsObject *object)
{
    // The name is read once, here: it has to be set before the call, and a later rename does not
    // change the key.
    const QString name = object->objectName();
    Q_ASSERT_X(!m_top.contains(name), "Registry::add", qPrintable(name));
    m_top.insert(name, object);
}

QGraphicsObject *Registry::find(const QString &path) const
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return m_top.value(path);
    // Looked up in place: a path is split without copying its names.
    QGraphicsObject *object = m_top.value(QString::fromRawData(path.constData(), slash));
    QStringView rest = QStringView(path).sliced(slash + 1);
    // For "a/b/c", a comes from the table, b is searched below a and c below b; a name not found
    // ends the walk with null.
    while (object) {
        const qsizetype cut = rest.indexOf(QLatin1Char('/'));
        object = findDescendant(object, cut < 0 ? rest : rest.first(cut));
        if (cut < 0)
            break;
        rest = rest.sliced(cut + 1);
    }
    return object;
}

} // namespace zyv
