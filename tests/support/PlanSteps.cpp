#include "PlanSteps.h"

#include <QTest>

namespace zyvtest {

void runSteps(AppFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        const QString &verb = words.at(0);
        if (verb == u"tap") {
            f.tap(words.at(1));
        } else if (verb == u"press") {
            f.press(words.at(1));
        } else if (verb == u"type") {
            f.type(words.at(1), words.mid(2).join(u' '));
        } else if (verb == u"tapAt") {
            f.driver().tapAt(QPointF(words.at(1).toDouble(), words.at(2).toDouble()));
        } else if (verb == u"photo") {
            QVERIFY2(waitForPhoto(f), qPrintable(step));
        } else if (verb == u"show") {
            f.app().showPanel(words.at(1));
        } else if (verb == u"imageLoadMode") {
            f.app().imageLoadMode = true;
        } else {
            QFAIL(qPrintable(step));
        }
    }
}

bool waitForPhoto(AppFixture &f)
{
    return QTest::qWaitFor([&f] { return f.app().photoHolder() != nullptr; }, 10000);
}

QStringList toDrawingChoice()
{
    return {QStringLiteral("tap page00Hyousi"), QStringLiteral("press page01Top/newFileBtn"),
            QStringLiteral("type page02Registration/clientNameTB 顧客"),
            QStringLiteral("press page02Registration/RegistrationOKBtn"),
            QStringLiteral("press page03Ceil/ceilLowBtn")};
}

QStringList toPaperFit()
{
    return toDrawingChoice() +
           QStringList{QStringLiteral("press page04Zumen/zumenA3Btn"),
                       QStringLiteral("press page05Shukushaku/shukushaku100Btn"),
                       QStringLiteral("press page07CameraStart/cameraStartBtn"),
                       QStringLiteral("photo")};
}

QStringList traceClosedRoom()
{
    return {QStringLiteral("tapAt 203 205"), QStringLiteral("tapAt 705 212"),
            QStringLiteral("tapAt 712 555"), QStringLiteral("tapAt 195 561"),
            QStringLiteral("tapAt 207 198")};
}

QStringList typedRoom()
{
    return {QStringLiteral("press page04Zumen/zumenNashiBtn"),
            QStringLiteral("type page06RoomSizeSet/roomSizeYokoTB 20"),
            QStringLiteral("type page06RoomSizeSet/roomSizeTateTB 10"),
            QStringLiteral("press page06RoomSizeSet/roomSizeOKBtn")};
}

QStringList toPlacement()
{
    return toDrawingChoice() + typedRoom() + traceClosedRoom() +
           QStringList{QStringLiteral("press page12WallLine/wallLineOKBtn")};
}

const QStringList &planScreens()
{
    static const QStringList screens = {
        QStringLiteral("page03Ceil"),        QStringLiteral("page04Zumen"),
        QStringLiteral("page05Shukushaku"),  QStringLiteral("page06RoomSizeSet"),
        QStringLiteral("page07CameraStart"), QStringLiteral("page09ZumenFit"),
        QStringLiteral("page10PosFit"),      QStringLiteral("page11FreeShukushaku"),
        QStringLiteral("page12WallLine"),    QStringLiteral("pageDraw"),
        QStringLiteral("pageGrid"),          QStringLiteral("page13Haichi"),
        QStringLiteral("pageTab"),           QStringLiteral("errorMsgWindow"),
    };
    return screens;
}

} // namespace zyvtest
