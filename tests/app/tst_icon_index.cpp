// The icon entries found by id: right after every kind of change to the list
// (an icon added among others, one removed, all cleared, the list replaced by
// a resumed one), and nothing for an id that is not there.
#include "model/IconIndex.h"

#include <QTest>

using zyv::IconIndex;
using zyv::ProposalIcon;

namespace {

// The position is made from the id, (7, -7) for id 7, so a lookup that lands on the wrong entry
// shows in its position too.
QList<ProposalIcon> withIds(const QList<int> &ids)
{
    QList<ProposalIcon> icons;
    for (int id : ids) {
        ProposalIcon icon;
        icon.id = id;
        icon.pos = QPointF(id, -id);
        icons.append(icon);
    }
    return icons;
}

} // namespace

class TestIconIndex : public QObject
{
    Q_OBJECT
private slots:
    // The change is a small command that the test splits at spaces: "insert 1 9" puts id 9 at
    // position 1, "remove 0" takes out a position and not an id, and "replace" is followed by the
    // ids of the new list.
    void findsEachEntryAfterAChange_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("one added in the middle")
            << QList<int>{1, 2, 3} << "insert 1 9" << QList<int>{1, 9, 2, 3};
        QTest::newRow("one added first") << QList<int>{1, 2} << "insert 0 7" << QList<int>{7, 1, 2};
        QTest::newRow("one removed") << QList<int>{1, 2, 3} << "remove 0" << QList<int>{2, 3};
        QTest::newRow("the last removed") << QList<int>{4, 5} << "remove 1" << QList<int>{4};
        QTest::newRow("all cleared") << QList<int>{1, 2} << "clear" << QList<int>{};
        QTest::newRow("replaced, as by a resume")
            << QList<int>{1, 2, 3} << "replace 30 20 10" << QList<int>{30, 20, 10};
        // The same two ids trade places, so neither the length nor the set of ids tells that the
        // list has changed. A remembered position would lead to the wrong entry.
        QTest::newRow("replaced by one of the same length and other ids")
            << QList<int>{1, 2} << "replace 2 1" << QList<int>{2, 1};
        // The ids run from 7 to 700 in steps of 7, so position 50 holds id 357. The empty expected
        // list means here that the order is not compared.
        QTest::newRow("a hundred") << [] {
            QList<int> ids;
            for (int k = 1; k <= 100; ++k)
                ids << k * 7;
            return ids;
        }() << "remove 50" << QList<int>{};
    }
    void findsEachEntryAfterAChange()
    {
        QFETCH(QList<int>, before);
        QFETCH(QString, change);
        QFETCH(QList<int>, after);
        QList<ProposalIcon> icons = withIds(before);
        IconIndex index;
        // Looking up every id first lets the index see the old list. The same index is used after
        // the change, so anything it still remembers is put to the test.
        for (int id : before)
            QCOMPARE(index.find(icons, id)->id, id);
        const QStringList words = change.split(u' ');
        if (words[0] == u"insert")
            icons.insert(words[1].toInt(), withIds({words[2].toInt()}).first());
        else if (words[0] == u"remove")
            icons.removeAt(words[1].toInt());
        else if (words[0] == u"clear")
            icons.clear();
        else {
            QList<int> ids;
            for (qsizetype k = 1; k < words.size(); ++k)
                ids << words[k].toInt();
            icons = withIds(ids);
        }
        QList<int> present;
        for (const ProposalIcon &icon : icons)
            present << icon.id;
        // An empty expected list is taken literally for "clear" only; the row of a hundred relies
        // on the lookups below.
        if (!after.isEmpty() || words[0] == u"clear")
            QCOMPARE(present, after);
        for (qsizetype k = 0; k < icons.size(); ++k) {
            ProposalIcon *entry = index.find(icons, icons[k].id);
            // The entry itself, so that a change through it reaches the list.
            QCOMPARE(entry, &icons[k]);
            QCOMPARE(entry->pos, QPointF(entry->id, -entry->id));
        }
        // Ids that left the list must no longer be found, even though the index found them before
        // the change.
        for (int id : before)
            if (!present.contains(id))
                QVERIFY(!index.find(icons, id));
        // No row uses 0 or a negative id.
        QVERIFY(!index.find(icons, 0));
        QVERIFY(!index.find(icons, -1));
    }
};

QTEST_MAIN(TestIconIndex)
#include "tst_icon_index.moc"
