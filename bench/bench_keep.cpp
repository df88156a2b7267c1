// Keeping the proposal in progress: what a change costs the GUI thread (the
// write is queued; the document and the photo are encoded on the worker)
// against the same write done whole on the calling thread.
#include "BenchStats.h"
#include "model/Proposal.h"
#include "model/ProposalStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

Proposal sample()
{
    Proposal p;
    p.changed = QDateTime::currentDateTime();
    p.registration.clientName = u"株式会社サンプル"_s;
    for (int k = 0; k < 100; ++k)
        p.icons.append({k % 2 == 0, 1 + k % 5, QPointF(10.0 * k, 5.0 * k), 90, 0.4, {}, false});
    for (int k = 0; k < 40; ++k)
        p.walls.corners.append(QPointF(20.0 * k, 7.0 * k));
    // A photo as the plan layer holds it at most: twice the stage.
    p.photo.image = QImage(2560, 1504, QImage::Format_RGB32);
    p.photo.image.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&p.photo.image);
    for (int k = 0; k < 200; ++k)
        painter.drawLine(k * 13 % 2560, 0, 2560 - k * 7 % 2560, 1504);
    return p;
}

double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    ProposalStore store(folder.path());
    const Proposal proposal = sample();
    QList<double> ours, whole;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer t;
        t.start();
        store.write(proposal, true);
        ours.append(msSince(t));
        store.waitForWrites();

        t.restart();
        const QByteArray document = proposalToJson(proposal);
        QSaveFile photo(QDir(folder.path()).filePath(u"sync.jpg"_s));
        photo.open(QIODevice::WriteOnly);
        proposal.photo.image.save(&photo, "JPEG", 90);
        photo.commit();
        QSaveFile json(QDir(folder.path()).filePath(u"sync.json"_s));
        json.open(QIODevice::WriteOnly);
        json.write(document);
        json.commit();
        whole.append(msSince(t));
    }
    zyvbench::printFigure(u"keep a change: GUI thread vs whole write"_s, ours, whole, "ms",
                          u"ours under 10 ms, ratio well below 1"_s);
    return 0;
}
