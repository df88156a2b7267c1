#include "design/Stage.h"

#include "design/Screens.h"
#include "model/Proposal.h"

#include <charconv>

using namespace Qt::StringLiterals;

namespace zyv {

Stage::Stage(const Registry &registry, ProposalScreen &screen, const qint32 &parkedX,
             std::function<void()> changed)
    : m_registry(registry), m_screen(screen), m_parkedX(parkedX), m_changed(std::move(changed))
{
}

QGraphicsObject *Stage::node(const QString &path) const
{
    return m_registry.find(path);
}

QString Stage::rowName(const QString &prefix, int row)
{
    // Rows carry "0" and their number: 01 .. 09, then 010. Made in one piece:
    // the controllers compose these names at every turn.
    char digits[16];
    const qsizetype count = std::to_chars(digits, digits + sizeof digits, row).ptr - digits;
    QString name;
    name.reserve(prefix.size() + 1 + count);
    name.append(prefix).append(u'0').append(QLatin1StringView(digits, count));
    return name;
}

void Stage::showPanel(const QString &name)
{
    // Drawn from now on: its inputs need their line edits.
    TextInput::makeLineEdits(node(name));
    node(name)->setX(0);
    design::fitWindow(node(name));
    // The document keeps which screen the user is on, as the panels at x = 0.
    if (!m_screen.shown.contains(name)) {
        m_screen.shown.append(name);
        m_screen.tabBarOpen = m_screen.shown.contains(u"pageTab"_s);
        m_changed();
    }
}

void Stage::hidePanel(const QString &name)
{
    node(name)->setX(m_parkedX);
    if (m_screen.shown.removeAll(name) > 0) {
        m_screen.tabBarOpen = m_screen.shown.contains(u"pageTab"_s);
        m_changed();
    }
}

bool Stage::isPanelShown(const QString &name) const
{
    return node(name)->x() == 0;
}

} // namespace zyv
