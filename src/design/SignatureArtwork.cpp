// The customer's signature as drawn: on the pad of signatureWindow and in the
// block under the quotation's total. Vectors only, in ink without transparency,
// so that the PDF holds the strokes and a printer prints them solid.
#include "design/Layout.h"
#include "design/Screens.h"
#include "design/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// The pen's width on the pad, by pressure: a firm press is about three times
// as wide as a light one.
qreal inkWidth(double pressure)
{
    return 1.6 + 3.2 * pressure;
}

} // namespace

void paintInk(QPainter *p, const QList<InkStroke> &strokes, const QRectF &pad, const QRectF &target)
{
    if (pad.isEmpty() || target.isEmpty())
        return;
    const qreal scale = std::min(target.width() / pad.width(), target.height() / pad.height());
    const QPointF origin(target.center().x() - pad.width() * scale / 2,
                         target.center().y() - pad.height() * scale / 2);
    const auto map = [&](QPointF q) { return origin + (q - pad.topLeft()) * scale; };
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setBrush(Qt::NoBrush);
    for (const InkStroke &stroke : strokes) {
        if (stroke.size() == 1) {
            // A dot.
            p->setPen(Qt::NoPen);
            p->setBrush(theme::ink);
            const qreal r = std::max(inkWidth(stroke.first().pressure) * scale, 1.4) / 2;
            p->drawEllipse(map(stroke.first().pos), r, r);
            p->setBrush(Qt::NoBrush);
            continue;
        }
        for (qsizetype k = 1; k < stroke.size(); ++k) {
            const double pressure = (stroke[k - 1].pressure + stroke[k].pressure) / 2;
            // Drawn small, a line stays thick enough to print.
            p->setPen(QPen(theme::ink, std::max(inkWidth(pressure) * scale, 1.4), Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
            p->drawLine(map(stroke[k - 1].pos), map(stroke[k].pos));
        }
    }
    p->restore();
}

Clip::Painter signaturePadPainter(std::function<QList<InkStroke>()> inkNow, const QRectF &pad)
{
    return [inkNow = std::move(inkNow), pad](QPainter *p, const Clip &c) {
        const QList<InkStroke> strokes = inkNow();
        const QRectF r = c.boundingRect();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::lineStrong, 2));
        p->setBrush(theme::surface);
        p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
        // Where to sign: a line near the foot with a cross at its start.
        const qreal baseY = r.bottom() - 56;
        p->setPen(QPen(theme::line, 2));
        p->drawLine(QPointF(r.left() + 56, baseY), QPointF(r.right() - 32, baseY));
        p->setPen(QPen(theme::inkMuted, 2));
        p->drawLine(QPointF(r.left() + 24, baseY - 12), QPointF(r.left() + 40, baseY + 4));
        p->drawLine(QPointF(r.left() + 40, baseY - 12), QPointF(r.left() + 24, baseY + 4));
        if (strokes.isEmpty()) {
            p->setPen(theme::placeholder);
            p->setFont(theme::font(theme::kSmall));
            p->drawText(r.adjusted(24, 16, -24, 0), Qt::AlignLeft | Qt::AlignTop,
                        u"ここにご署名ください"_s);
        }
        p->restore();
        paintInk(p, strokes, pad, r);
    };
}

QString signatureTotalText(const QString &total)
{
    return u"合計金額（税抜）　%1円"_s.arg(total);
}

QString signatureDateText(const QDate &date)
{
    return date.toString(u"yyyy年M月d日"_s);
}

Clip::Painter signatureBlockPainter(const QList<InkStroke> &strokes, const QRectF &pad,
                                    const QString &signer, const QDateTime &signedAt)
{
    return [strokes, pad, signer, signedAt](QPainter *p, const Clip &c) {
        const QRectF r = c.boundingRect();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::lineStrong, 1.5));
        p->setBrush(theme::surface);
        p->drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kSmall, true));
        const QRectF text(r.left() + 16, r.top() + 6, 300, 26);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    u"ご署名　%1"_s.arg(signer.isEmpty() ? u"（お名前なし）"_s : signer));
        p->setFont(theme::font(theme::kSmall));
        p->setPen(theme::inkMuted);
        p->drawText(text.translated(0, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    u"署名日　"_s + signatureDateText(signedAt.date()));
        p->restore();
        paintInk(p, strokes, pad,
                 QRectF(r.left() + 320, r.top() + 4, r.width() - 332, r.height() - 8));
    };
}

} // namespace zyv::design
