// The real application, on its real platform services and an offscreen screen,
// walked from the cover to the drawing choice by names.
#include "StageDriver.h"
#include "app/ProposalApp.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zyv;

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void coverToDrawingChoice()
    {
        QtPlatform platform;
        // A proposal confirmed here is kept: in a folder of the test's own.
        QTemporaryDir dataFolder;
        QtDataFolder data(dataFolder.path());
        Platform services = platform.services();
        services.data = &data;
        ProposalApp app(services);
        StageView view(app.scene());
        connect(&view, &StageView::firstShown, &app, &ProposalApp::startUp);
        // A window of another shape than the stage: the driver maps through the scaling.
        view.resize(1100, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(app.isStarted());
        // A finger touches and lifts: buttons act on the touch.
        zyvtest::StageDriver finger(&view);

        auto shown = [&app](const char *name) { return app.isPanelShown(QString::fromUtf8(name)); };
        QVERIFY(shown("page00Hyousi"));
        finger.tap(app.node(QStringLiteral("page00Hyousi")));
        QVERIFY(shown("page01Top"));
        finger.tap(app.node(QStringLiteral("page01Top/newFileBtn")));
        QVERIFY(shown("page02Registration"));
        finger.type(app.input(QStringLiteral("page02Registration/clientNameTB")),
                    QStringLiteral("サンプル"));
        finger.type(app.input(QStringLiteral("page02Registration/TantoNameTB")),
                    QStringLiteral("山田"));
        finger.tap(app.node(QStringLiteral("page02Registration/RegistrationOKBtn")));
        QVERIFY(shown("page03Ceil"));
        QCOMPARE(app.clientName, QStringLiteral("サンプル"));
        finger.tap(app.node(QStringLiteral("page03Ceil/ceilLowBtn")));
        QVERIFY(shown("page04Zumen"));
        QVERIFY(!shown("page03Ceil"));
        QVERIFY(!app.CeilHgihMode);
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
