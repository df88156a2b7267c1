// The stage as a controller reaches it: the named items of the registry
// ("panel/control") and the screens, shown at x = 0 and parked out of sight.
#pragma once

#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/Registry.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsObject>
#include <QString>

#include <functional>

namespace zyv {

struct ProposalScreen;

class Stage
{
public:
    // Keeps the references only: the application hands in members of its own
    // that are built after this one. screen is the document's record of the
    // panels shown, changed is told whenever that record changes.
    Stage(const Registry &registry, ProposalScreen &screen, const qint32 &parkedX,
          std::function<void()> changed);

    QGraphicsObject *node(const QString &path) const;
    template <class T> T *get(const QString &path) const
    {
        T *object = qobject_cast<T *>(node(path));
        Q_ASSERT_X(object, "Stage::get", qPrintable(path));
        return object;
    }
    Clip *clip(const QString &path) const { return get<Clip>(path); }
    DropDown *dropDown(const QString &path) const { return get<DropDown>(path); }
    TextLabel *label(const QString &path) const { return get<TextLabel>(path); }
    TextInput *input(const QString &path) const { return get<TextInput>(path); }
    // A numbered row's name: "CbPacType" and 1 give "CbPacType01", 10 gives "...010".
    static QString rowName(const QString &prefix, int row);

    // Screens are shown at x = 0 and parked at x = parkedX; y stays as laid out.
    void showPanel(const QString &name);
    void hidePanel(const QString &name);
    bool isPanelShown(const QString &name) const;

private:
    const Registry &m_registry;
    ProposalScreen &m_screen;
    const qint32 &m_parkedX;
    std::function<void()> m_changed;
};

} // namespace zyv
