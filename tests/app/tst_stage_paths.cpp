// A path through the registry leads where a plain breadth-first search of the
// started stage leads, for every named item, also after items are added,
// removed, renamed, moved and restacked behind its back.
#include "AppFixture.h"

#include "design/Stage.h"
#include "platform/stage/Clip.h"

#include <QGraphicsScene>
#include <QTest>

#include <deque>

using namespace zyvtest;
using zyv::Clip;
using namespace Qt::StringLiterals;

namespace {

// The search a path stands for, written out plainly.
QGraphicsObject *plainFind(const QGraphicsItem *top, const QString &name)
{
    // The top is only the starting point and is never compared, so asking for its own name gives a
    // namesake below it or nullptr.
    std::deque<const QGraphicsItem *> queue{top};
    while (!queue.empty()) {
        const QGraphicsItem *item = queue.front();
        queue.pop_front();
        // Children come in stacking order, lowest first, so of two namesakes under one parent the
        // one stacked lower is found. Restacking them can change the answer.
        for (QGraphicsItem *child : item->childItems()) {
            QGraphicsObject *object = child->toGraphicsObject();
            if (object && object->objectName() == name)
                return object;
            // Unnamed items and those that are no QGraphicsObject are searched through too, else
            // the names below them would be out of reach.
            queue.push_back(child);
        }
    }
    return nullptr;
}

// Each name is looked for at any depth below the item found for the name before it: "A/B/C" takes
// the first B under A, then the first C under that B, even if another B holds a C as well.
QGraphicsObject *plainPath(QGraphicsObject *top, const QString &path)
{
    const QStringList names = path.split(u'/');
    QGraphicsObject *object = top;
    // names[0] is the top's own name and is skipped unchecked. A name that is not found ends the
    // loop with nullptr.
    for (qsizetype i = 1; object && i < names.size(); ++i)
        object = plainFind(object, names[i]);
    return object;
}

// The registered top-level items of the stage.
QList<QGraphicsObject *> tops(AppFixture &f)
{
    QList<QGraphicsObject *> found;
    for (QGraphicsItem *item : f.view().scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        // Of several top-level items sharing a name at most one passes: the one that the registry
        // gives for it.
        if (object && !item->parentItem() &&
            f.app().registry().find(object->objectName()) == object)
            found.append(object);
    }
    return found;
}

// Each named item's path through all its named ancestors, and the short form
// from its top-level item alone, with the top each starts from.
QList<std::pair<QGraphicsObject *, QString>> allPaths(AppFixture &f)
{
    QList<std::pair<QGraphicsObject *, QString>> paths;
    for (QGraphicsObject *top : tops(f)) {
        QList<std::pair<const QGraphicsItem *, QString>> stack{{top, top->objectName()}};
        while (!stack.isEmpty()) {
            const auto [item, path] = stack.takeLast();
            for (QGraphicsItem *child : item->childItems()) {
                const QGraphicsObject *object = child->toGraphicsObject();
                const QString name = object ? object->objectName() : QString();
                if (name.isEmpty()) {
                    stack.append({child, path});
                    continue;
                }
                const QString full = path + u'/' + name;
                // An item directly below the top gives "T/A" twice; one deeper gives "T/A/B" and
                // "T/B". Among namesakes either path may lead to another item than this child, so
                // the path is kept without it.
                paths.append({top, full});
                paths.append({top, top->objectName() + u'/' + name});
                stack.append({child, full});
            }
        }
    }
    return paths;
}

// The first item at least two levels below a top-level item that has a name of
// its own, and its top.
std::pair<QGraphicsObject *, QGraphicsObject *> deepNamed(AppFixture &f)
{
    // The search picks the item, so it may be null where the first namesake on the way lacks the
    // rest of the path. The caller checks for that.
    for (const auto &[top, path] : allPaths(f))
        if (path.count(u'/') >= 2)
            return {top, plainPath(top, path)};
    return {};
}

enum class Change
{
    None,
    AddedAbove,
    Removed,
    RenamedInto,
    RenamedAway,
    MovedIn,
    Restacked
};

} // namespace

// QFETCH and addColumn need the enum known as a metatype.
Q_DECLARE_METATYPE(Change)

class TestStagePaths : public QObject
{
    Q_OBJECT
private slots:
    void rowNames_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << u"CbPacType"_s << 1 << u"CbPacType01"_s;
        QTest::newRow("ninth") << u"CbPacType"_s << 9 << u"CbPacType09"_s;
        // The 0 is a fixed character and not padding to two digits, hence "010" and not "10".
        QTest::newRow("tenth") << u"CbPacType"_s << 10 << u"CbPacType010"_s;
        QTest::newRow("hundredth") << u"tbZyvKei"_s << 100 << u"tbZyvKei0100"_s;
        QTest::newRow("no prefix") << QString() << 3 << u"03"_s;
        QTest::newRow("Japanese prefix") << u"行"_s << 2 << u"行02"_s;
        QTest::newRow("largest") << u"r"_s << 2147483647 << u"r02147483647"_s;
        // Written as a difference because 2147483648 does not fit an int, and the column takes an
        // int.
        QTest::newRow("negative") << u"r"_s << -2147483647 - 1 << u"r0-2147483648"_s;
    }
    void rowNames()
    {
        QFETCH(QString, prefix);
        QFETCH(int, row);
        QFETCH(QString, name);
        QCOMPARE(zyv::Stage::rowName(prefix, row), name);
    }

    void everyPathLeadsWhereTheSearchLeads_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("as started") << Change::None;
        QTest::newRow("same name added higher up") << Change::AddedAbove;
        QTest::newRow("the first of a name removed") << Change::Removed;
        QTest::newRow("item renamed to a deeper one's name") << Change::RenamedInto;
        QTest::newRow("item renamed away") << Change::RenamedAway;
        QTest::newRow("same name moved in from another panel") << Change::MovedIn;
        QTest::newRow("two of a name restacked") << Change::Restacked;
    }
    void everyPathLeadsWhereTheSearchLeads()
    {
        QFETCH(Change, change);
        AppFixture f;
        const auto [top, deep] = deepNamed(f);
        QVERIFY(top && deep);
        const QString name = deep->objectName();
        QGraphicsObject *other = nullptr;
        for (QGraphicsObject *candidate : tops(f))
            if (candidate != top)
                other = candidate;
        QVERIFY(other);

        // Made before the paths are first looked up, so that any memory of
        // them has these items in it.
        Clip *first = nullptr;
        Clip *second = nullptr;
        // One level below the top, these stand above the deep item of the same name, so the search
        // meets them first.
        if (change == Change::Removed || change == Change::Restacked)
            first = new Clip(name, {}, top);
        if (change == Change::Restacked)
            second = new Clip(name, {}, top);
        Clip *stranger = change == Change::MovedIn ? new Clip(name, {}, other) : nullptr;
        QGraphicsObject *sibling = nullptr;
        // Ancestors of the deep item are passed over, so that the renaming leaves the names on the
        // way to it as they were. The last child that fits is taken.
        for (QGraphicsItem *child : top->childItems())
            if (QGraphicsObject *object = child->toGraphicsObject();
                object && !object->isAncestorOf(deep))
                sibling = object;
        QVERIFY(sibling);

        // The answers are dropped: the lookups only give the registry the chance to remember them,
        // so that an answer gone stale by the change below would show.
        for (const auto &[from, path] : allPaths(f))
            f.app().registry().find(path);

        switch (change) {
        case Change::None:
            break;
        case Change::AddedAbove:
            new Clip(name, {}, top);
            break;
        case Change::Removed:
            delete first;
            break;
        case Change::RenamedInto:
            sibling->setObjectName(name);
            break;
        case Change::RenamedAway:
            deep->setObjectName(name + QStringLiteral("Gone"));
            break;
        case Change::MovedIn:
            stranger->setParentItem(top);
            break;
        case Change::Restacked:
            // Now the second is stacked below the first, so of these two the search meets the
            // second.
            first->setZValue(second->zValue() + 1);
            break;
        }
        // Asked apart from the loop below, whose paths are gathered after the change: once the
        // deep item is renamed away, its old name may be in none of them.
        QCOMPARE(f.app().registry().find(top->objectName() + u'/' + name), plainFind(top, name));

        int checked = 0;
        for (const auto &[from, path] : allPaths(f)) {
            QGraphicsObject *expected = plainPath(from, path);
            QVERIFY2(f.app().registry().find(path) == expected, qPrintable(path));
            ++checked;
        }
        // Guards against a loop that had next to nothing to compare.
        QVERIFY(checked > 100);
        // Empty names are names too, as a split path has them.
        const QString at = top->objectName();
        // With T as the top, "T/" asks for the first object without a name, "T//name" for the name
        // below that object, and "T/name/" for an unnamed object below the named one.
        for (const QString &path : {at + u'/', at + u"//"_s + name, at + u'/' + name + u'/'})
            QVERIFY2(f.app().registry().find(path) == plainPath(top, path), qPrintable(path));
        QCOMPARE(f.app().registry().find(u"noSuchPanel/"_s + name), nullptr);
    }
};

QTEST_MAIN(TestStagePaths)
#include "tst_stage_paths.moc"
