#include "RandomSession.h"

#include "PlanSteps.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <cmath>

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using zyv::Clip;
using zyv::DropDown;
using zyv::ProposalApp;
using zyv::TextInput;

namespace zyvtest {

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void seedRows(const char *variable, const QList<quint32> &seeds)
{
    QTest::addColumn<quint32>("seed");
    if (const int seed = envNumber(variable, 0)) {
        QTest::addRow("seed %d", seed) << quint32(seed);
        return;
    }
    for (quint32 s : seeds)
        QTest::addRow("seed %u", s) << s;
}

std::unique_ptr<AppFixture> randomSessionFixture(zyv::ProposalApp::Build build)
{
    auto f = std::make_unique<AppFixture>(std::function<void(FakePlatform &)>{}, build);
    // Nothing is looked at: the stage is not painted after every event.
    f->view().viewport()->setUpdatesEnabled(false);
    const QDir home(f->platform().home.path());
    home.mkpath(QStringLiteral("Download"));
    planDrawing(QSize(300, 200)).save(home.filePath(QStringLiteral("Download/顧客様_07_図面.png")));
    return f;
}

namespace {

QtMessageHandler g_previous = nullptr;

void dropUnacceptedPresses(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (!message.contains(QLatin1String("not accepted by receiving widget")))
        g_previous(type, context, message);
}

} // namespace

void hideUnacceptedPresses()
{
    g_previous = qInstallMessageHandler(dropUnacceptedPresses);
}

void showUnacceptedPresses()
{
    qInstallMessageHandler(g_previous);
}

namespace {

QString num(double v)
{
    // A figure not yet computed is NaN, and rounding one to an integer is undefined.
    if (!std::isfinite(v))
        return QString::number(v);
    return QString::number(qRound64(v * 100) / 100.0, 'g', 12);
}

// Top-level items that are up for a moment and are not kept: windows are
// answered before any work goes on, and a resume never shows one (a kill while
// one is up resumes on the screen under it); the photo picker lists the files
// there are when it opens, and closes on a restart.
bool transient(const QString &name)
{
    return name.endsWith(u"Window"_s) || name == u"page15deleteZumenFile"_s ||
           name.startsWith(u"photoPicker"_s);
}

// Top-level items that are legitimately not part of the kept proposal.
bool notKept(const QString &name)
{
    // The print sheets take their texts from the proposal at each export; the
    // saved drawings' screen lists the files there are when it is opened, and
    // what it opens is kept as the photo; the library lists the kept
    // proposals each time it is opened.
    return transient(name) || name == u"hyoushi"_s || name == u"sheetHeader"_s ||
           name == u"sisanJyoken"_s || name == u"page14LoadImage"_s || name == u"page16Library"_s;
}

// After the full reset the quotation's totals, and the payback that reads them,
// stand as the last proposal left them until the sheet is next computed, on the
// way into the result tabs; a resume computes them from the kept picks. So
// while the tab bar is closed they are not compared.
bool recomputedOnTheWayIn(const QString &path)
{
    return path.startsWith(u"ctnMitsumori/"_s) || path.endsWith(u"/tsunenPaybackTxt"_s);
}

void describe(const QGraphicsItem *item, const QString &path, QStringList &out, bool tabsOpen)
{
    const QGraphicsObject *object = item->toGraphicsObject();
    const QPointF at = item->scenePos();
    QString line = path + u" at "_s + num(at.x()) + u',' + num(at.y()) +
                   (item->isVisible() ? u" shown"_s : u" hidden"_s) + u" op "_s +
                   num(item->opacity()) + u" rot "_s + num(item->rotation()) + u" scale "_s +
                   num(item->scale()) + u" z "_s + num(item->zValue());
    if (auto *dd = qobject_cast<const DropDown *>(object))
        line += u" pick "_s + QString::number(dd->currentIndex()) + u'/' +
                QString::number(dd->count()) + u' ' + dd->currentLabel() +
                (dd->isEnabled() ? u""_s : u" disabled"_s);
    else if (auto *input = qobject_cast<const TextInput *>(object))
        line += u" text "_s + input->text();
    else if (auto *text = qobject_cast<const zyv::TextLabel *>(object))
        line += tabsOpen || !recomputedOnTheWayIn(path) ? u" text "_s + text->text() : QString();
    else if (auto *c = qobject_cast<const Clip *>(object))
        line += u" size "_s + num(c->size().width()) + u'x' + num(c->size().height());
    else if (!object)
        line += u" bounds "_s + num(item->boundingRect().width()) + u'x' +
                num(item->boundingRect().height());
    // The graphs stand where the last view put them; every view that shows
    // them places them first, so while the panel is parked they are not kept.
    if (path.startsWith(u"pageGraph/"_s) &&
        (item->topLevelItem()->x() != 0 || item->scenePos().x() >= 2000))
        line = line.section(u" at "_s, 0, 0) + u" parked"_s;
    // The room's labels are placed when the room is drawn; hidden, they stand
    // wherever the last room left them.
    if (path.startsWith(u"container3/tbAreaSq"_s) && !item->isVisible())
        line = line.section(u" at "_s, 0, 0) + u" hidden"_s;
    // The notice's text is written each time it is shown.
    if (path == u"keisai"_s && !item->isVisible())
        line = line.section(u" text "_s, 0, 0);
    // The tracing screen offers the room's rectangle afresh on every way in.
    if (path.endsWith(u"/traceRectBtn"_s) && item->topLevelItem()->x() != 0)
        line = line.section(u" at "_s, 0, 0) + u" parked"_s;
    out << line;
    // The drop-down's list is open or not as the finger left it: it is not kept.
    if (qobject_cast<const DropDown *>(object))
        return;
    int unnamed = 0;
    for (const QGraphicsItem *child : item->childItems()) {
        const QGraphicsObject *o = child->toGraphicsObject();
        const QString name =
            o && !o->objectName().isEmpty()
                ? o->objectName()
                : u"#"_s + QString::number(child->type()) + u'.' + QString::number(unnamed++);
        describe(child, path + u'/' + name, out, tabsOpen);
    }
}

// The whole stage as lines, and the figures the controller holds.
} // namespace

QStringList stage(ProposalApp &app)
{
    QStringList out;
    QStringList tops;
    for (QGraphicsItem *item : app.scene()->items())
        if (!item->parentItem() && item->toGraphicsObject() &&
            !item->toGraphicsObject()->objectName().isEmpty())
            tops << item->toGraphicsObject()->objectName();
    tops.sort();
    for (const QString &name : tops)
        if (!notKept(name))
            describe(app.node(name), name, out, app.isPanelShown(u"pageTab"_s));
    const auto ints = [](const QList<int> &l) {
        QStringList s;
        for (int v : l)
            s << QString::number(v);
        return s.join(u',');
    };
    out << u"figures "_s + QStringList{num(app.beforePowerNatsu),
                                       num(app.beforePowerFuyu),
                                       num(app.setsudenPowerNatsu),
                                       num(app.setsudenPowerFuyu),
                                       num(app.setsudenFeeNatsu),
                                       num(app.setsudenFeeFuyu),
                                       num(app.TempSetsudenRitsuNatsu),
                                       num(app.TempSetsudenRitsuFuyu),
                                       num(app.InverterTanka01),
                                       num(app.InverterTanka02),
                                       num(app.PacZYVCnt)}
                               .join(u' ');
    if (app.isPanelShown(u"pageTab"_s))
        out << u"quotation "_s + num(app.zyvSyoukei) + u' ' + num(app.buzaiSyoukei) + u' ' +
                   num(app.goukei);
    out << u"transfer "_s + ints(app.KakidashiPacArray) + u" | "_s + ints(app.KakidashiZyvArray) +
               u" | "_s + ints(app.KakidashiZyvExistArray);
    out << u"scale "_s + num(app.syukusyakuMode) + u' ' + num(app.syukusyakuNum) + u' ' +
               num(app.syukusyakuBase10m) + u' ' + num(app.syukusyakuHosei) + u" draw "_s +
               num(app.drawMode) + u" image "_s + num(app.imageLoadMode) + u" high "_s +
               num(app.CeilHgihMode) + u" unlocked "_s + num(app.isPhotoUnlocked());
    out << u"names "_s +
               QStringList{app.clientName, app.kashaName, app.shitenName, app.tantoName}.join(u'|');
    for (const Clip *corner : app.cornerArr)
        out << u"corner "_s + num(corner->x()) + u',' + num(corner->y());
    return out;
}

// Ways into a proposal, each past the registration's confirmation.
QList<QStringList> proposalStarts()
{
    const QStringList begin = toDrawingChoice();
    const QStringList room = begin + typedRoom();
    const QStringList placement = toPlacement() + QStringList{"press page13Haichi/addAir01Btn",
                                                              "press page13Haichi/addAir07Btn",
                                                              "press page13Haichi/addPac05Btn"};
    return {
        begin,
        toPaperFit(),
        begin + QStringList{"press page04Zumen/zumenOtherBtn",
                            "press page07CameraStart/cameraStartBtn", "photo",
                            "press page10PosFit/PosOKBtn"},
        room,
        placement,
        placement + QStringList{"press page13Haichi/haichiOKBtn"},
        placement + QStringList{"press page13Haichi/haichiOKBtn", "press pageTab/BtnSetsudenNatsu"},
        placement + QStringList{"press page13Haichi/haichiOKBtn", "press pageTab/BtnMitsumori"},
        // A high ceiling: the quotation without the estimate.
        QStringList(placement + QStringList{"press page13Haichi/haichiOKBtn"})
            .replaceInStrings(u"ceilLowBtn"_s, u"ceilHighBtn"_s),
    };
}

// The model as a resume can give it back: the windows up at the kill are not
// shown again, and the panels shown are a set, whatever order they went up in.
zyv::Proposal resumable(zyv::Proposal p)
{
    p.screen.shown.removeIf([](const QString &panel) { return notKept(panel); });
    p.screen.shown.sort();
    return p;
}

// The first lines where the two descriptions part, after the last line they share.
QString firstDifference(const QStringList &a, const QStringList &b)
{
    QString out;
    int shown = 0;
    for (qsizetype k = 0; k < std::max(a.size(), b.size()) && shown < 3; ++k) {
        if (a.value(k) == b.value(k))
            continue;
        if (shown++ == 0)
            out += a.value(k - 1).left(160);
        out += u"\nbefore: "_s + a.value(k).left(160) + u"\nafter:  "_s + b.value(k).left(160);
    }
    return out;
}

// Whether something not kept is up: a window, an open list, the photo picker.
// A kill then resumes without it, and the two runs would part at the next tap.
bool transientUp(ProposalApp &app)
{
    for (QGraphicsItem *item : app.scene()->items()) {
        const QGraphicsObject *object = item->toGraphicsObject();
        if (!object || !object->isVisible())
            continue;
        if (auto *dd = qobject_cast<const DropDown *>(object); dd && dd->isListOpen())
            return true;
        if (!item->parentItem() && transient(object->objectName()) && object->x() == 0)
            return true;
    }
    return false;
}

// The stage with the fixture's own folders named alike, for two runs side by side.
QStringList sharedStage(AppFixture &f)
{
    QStringList out = stage(f.app());
    for (QString &line : out)
        line.replace(f.platform().camera.folder(), u"<camera>"_s)
            .replace(f.platform().home.path(), u"<home>"_s);
    return out;
}

void Session::steps(int count)
{
    for (int n = 0; n < count; ++n) {
        m_log.append(step());
        if (m_log.size() > 30)
            m_log.removeFirst();
        // The camera's photo and its decoding arrive before the next step, so
        // that a seed makes one session.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QThreadPool::globalInstance()->waitForDone();
        }
        QCoreApplication::processEvents();
    }
}

QString Session::log() const
{
    QStringList last;
    for (const QString &line : m_log.mid(std::max<qsizetype>(0, m_log.size() - 16)))
        last << line.left(100);
    return last.join(u"\n  "_s);
}

bool Session::ends(const QGraphicsObject *item) const
{
    static const QStringList enders = {u"returnTopBtn"_s, u"BtnReturnTopAlert"_s,
                                       u"deleteZumenFileBtn"_s};
    const QString name = item->objectName();
    if (m_leaveHistory && (name == u"undoBtn"_s || name == u"redoBtn"_s))
        return true;
    return m_keepWorking && enders.contains(name);
}

bool Session::endsAt(QPointF at)
{
    for (QGraphicsItem *item : app().scene()->items(at))
        if (const QGraphicsObject *o = item->toGraphicsObject(); o && o->isVisible() && ends(o))
            return true;
    return false;
}

QPointF Session::anywhere()
{
    QPointF at;
    do
        at = {m_random.bounded(zyv::kStageWidth * 1.0), m_random.bounded(zyv::kStageHeight * 1.0)};
    while (endsAt(at));
    return at;
}

QString Session::step()
{
    const int kind = m_random.bounded(100);
    if (kind < 40) {
        QList<Clip *> clips;
        for (Clip *c : onStage<Clip>())
            if (c->takesInput())
                clips.append(c);
        if (!clips.isEmpty()) {
            Clip *target = any(clips);
            const QString name = target->objectName();
            m_f.driver().tap(target);
            return u"tap "_s + name;
        }
    }
    if (kind < 50) {
        const QPointF at = anywhere();
        m_f.driver().tapAt(at);
        return u"tap at %1,%2"_s.arg(at.x()).arg(at.y());
    }
    if (kind < 65) {
        QPointF from = anywhere();
        const QList<Clip *> clips = onStage<Clip>();
        if (!clips.isEmpty() && m_random.bounded(3))
            from = StageDriver::centreOf(any(clips));
        const QPointF to = m_random.bounded(5) == 0 ? QPointF(1100, 660)
                                                    : from + QPointF(m_random.bounded(-300, 300),
                                                                     m_random.bounded(-200, 200));
        m_f.driver().pressAt(from);
        const int moves = 1 + m_random.bounded(4);
        for (int k = 1; k <= moves; ++k)
            m_f.driver().moveTo(from + (to - from) * k / moves);
        m_f.driver().releaseAt(to);
        return u"drag %1,%2 to %3,%4"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }
    if (kind < 80) {
        const QList<DropDown *> lists = onStage<DropDown>();
        if (!lists.isEmpty()) {
            DropDown *list = any(lists);
            if (!list->isEnabled() || list->count() == 0)
                return u"no pick on "_s + list->objectName();
            m_f.driver().tap(list);
            if (!list->isListOpen())
                return u"tap list "_s + list->objectName();
            const int row = m_random.bounded(list->count());
            list->list()->scrollToRow(row);
            m_f.driver().tapAt(list->list()->rowRect(row).center());
            return u"pick %1 row %2"_s.arg(list->objectName()).arg(row);
        }
    }
    if (kind < 92) {
        const QList<TextInput *> inputs = onStage<TextInput>();
        if (!inputs.isEmpty()) {
            static const QStringList samples = {u"12"_s, u"0"_s, u"3.5"_s, u"株式会社サンプル"_s,
                                                u"20"_s, u"-4"_s};
            TextInput *input = any(inputs);
            const QString typed = samples[m_random.bounded(int(samples.size()))];
            if (m_random.bounded(3) == 0)
                m_f.driver().clear(input);
            m_f.driver().type(input, typed);
            return u"type %1 into %2"_s.arg(typed, input->objectName());
        }
    }
    if (kind < 96) {
        const double factor = m_random.bounded(2) ? 1.2 : 0.8;
        app().onZoom(factor);
        return u"zoom %1"_s.arg(factor);
    }
    const int ms = m_random.bounded(1500);
    m_f.platform().clock.advance(ms);
    return u"time passes %1 ms"_s.arg(ms);
}

} // namespace zyvtest
