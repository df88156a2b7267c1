// Start-up readies the fonts and lays the windows' text out on threads of its
// own: what the stage shows through its names is what it shows without them.
#include "AppFixture.h"
#include "design/Screens.h"
#include "design/WindowTextHeights.h"
#include "platform/StartWarmUp.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsScene>
#include <QTest>

#include <thread>

using namespace zyvtest;

namespace {

// The window cards' note of where their text ends (design/Windows.cpp).
constexpr int kTextBottomKey = 0x7a79;

// Image folders with names of their own, as a home may have them.
const QStringList kFolders = {QStringLiteral("ダウンロード"), QStringLiteral("デスクトップ")};

void layOutAhead()
{
    zyv::design::layOutWindowTextsAhead(kFolders);
}

// Every named item as its path of names with what can be seen of it.
QStringList describe(zyv::ProposalApp &app)
{
    QStringList lines;
    for (QGraphicsItem *item : app.scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object || object->objectName().isEmpty())
            continue;
        QString path = object->objectName();
        for (QGraphicsItem *up = item->parentItem(); up; up = up->parentItem())
            if (QGraphicsObject *named = up->toGraphicsObject();
                named && !named->objectName().isEmpty())
                path = named->objectName() + u'/' + path;
        const QRectF box = object->sceneBoundingRect();
        QString line = QStringLiteral("%1 @%2,%3 %4x%5 z%6 o%7 v%8 e%9")
                           .arg(path)
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(object->zValue())
                           .arg(object->opacity())
                           .arg(object->isVisible())
                           .arg(object->isEnabled());
        if (const QVariant bottom = object->data(kTextBottomKey); bottom.isValid())
            line += QStringLiteral(" text bottom %1").arg(bottom.toDouble());
        if (auto *label = qobject_cast<zyv::TextLabel *>(object))
            line += QStringLiteral(" \"%1\"").arg(label->text());
        lines.append(line);
    }
    lines.sort();
    return lines;
}

} // namespace

class TestStartWarmUp : public QObject
{
    Q_OBJECT
private slots:
    // Before anything is laid out ahead: the heights and the stage as they are
    // made on the spot.
    void initTestCase()
    {
        for (const zyv::design::WindowText &text : zyv::design::windowTexts()) {
            m_onTheSpot.append(zyv::design::windowTextHeight(text));
            m_onTheSpotNamingFolders.append(
                zyv::design::windowTextHeight(zyv::design::windowText(text.name, kFolders)));
        }
        AppFixture f;
        m_without = describe(f.app());
        QVERIFY(m_without.size() > 100);
    }

    void stageBuiltDuringTheWarmUpIsTheStageBuiltWithout()
    {
        QStringList during;
        {
            zyv::FontconfigWarmUp fontconfig;
            const zyv::StartWarmUp warmUp(fontconfig, layOutAhead);
            AppFixture f;
            during = describe(f.app());
        }
        QCOMPARE(during, m_without);
    }

    void heightsLaidOutAheadAreThoseLaidOutOnTheSpot()
    {
        std::thread(layOutAhead).join();
        const QList<zyv::design::WindowText> &texts = zyv::design::windowTexts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QCOMPARE(zyv::design::windowTextHeight(texts[i]), m_onTheSpot[i]);
            QCOMPARE(
                zyv::design::windowTextHeight(zyv::design::windowText(texts[i].name, kFolders)),
                m_onTheSpotNamingFolders[i]);
        }
        // A wording met nowhere ahead (a folder's name in it) is laid out where asked.
        zyv::design::WindowText longer = texts.first();
        longer.body += QStringLiteral("\n「Download」");
        QVERIFY(zyv::design::windowTextHeight(longer) >
                zyv::design::windowTextHeight(texts.first()));
    }

private:
    QList<qreal> m_onTheSpot;
    QList<qreal> m_onTheSpotNamingFolders;
    QStringList m_without;
};

QTEST_MAIN(TestStartWarmUp)
#include "tst_start_warm_up.moc"
