// The proposal in progress as one plain value: what the user has entered,
// traced and placed, and where they are. The controller's handlers update it,
// the stage is put back from it, and it is kept between runs as a JSON document
// (the held photo goes beside it as a JPEG file).
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "platform/Ink.h"

#include <array>
#include <optional>

namespace zyv {

// The format of the kept document; a newer one is refused. Format 2 names the
// photo's own file (the first format's is always "photo.jpg") and records the
// end of the work; format 3 carries the proposal's number, revision, creation
// time and whether it was exported (documents before it take them from the
// library's folder and their last change).
inline constexpr int kProposalFormat = 3;

struct ProposalRegistration
{
    // The four inputs as typed, and the names as last confirmed.
    QString clientText, companyText, branchText, personText;
    QString clientName, kashaName, shitenName, tantoName;
    bool operator==(const ProposalRegistration &) const = default;
};

// A drop-down as shown: its row, its number of rows (count lists grow past
// fifty), whether it is shown and whether it takes picks.
struct ProposalPick
{
    int index = 0;
    int rows = 0;
    bool shown = true;
    bool enabled = true;
    bool operator==(const ProposalPick &) const = default;
};

struct ProposalForm
{
    // By control path ("setsudenInput/CbPacType01", "setsudenNatsu/CbTempBf").
    QMap<QString, ProposalPick> picks;
    // The add-row buttons by path, and whether each is still shown.
    QMap<QString, bool> addButtons;
    // The count transfer's lists.
    QList<int> pacCounts, fanCounts, fanKinds;
    // Whether the estimate has been computed from the form (the figures shown).
    bool estimated = false;
    bool operator==(const ProposalForm &) const = default;
};

struct ProposalQuotation
{
    std::array<int, 10> buzaiCounts = {};
    int inverter01 = 0;
    int inverter02 = 0;
    bool operator==(const ProposalQuotation &) const = default;
};

struct ProposalScale
{
    quint32 mode = 0;
    double num = 100;
    double base10m = 10000;
    quint32 hosei = 1;
    double barX = 0;
    double barWidth = 0;
    QString barLabel;
    bool barShown = true;
    double leftBallX = 0;
    double rightBallX = 0;
    double mark0X = 0;
    double mark10X = 0;
    bool ballsShown = false;
    // The photo's zoom at which the paper's bar holds (the sheet fitted to the
    // frame); 0 while the photo held has not been fitted.
    double paperFitZoom = 0;
    bool operator==(const ProposalScale &) const = default;
};

struct ProposalPhoto
{
    // The decoded image shown in the photo layer; null when there is none.
    QImage image;
    QString fileUrl;
    double imageScale = 1;
    QPointF holderPos;
    QSizeF layerSize;
    QPointF layerAnchor;
    QPointF layerPos;
    double layerScale = 1;
    bool layerShown = true;
    bool unlocked = false;
    double maskOpacity = 1;
    // Compared without the image: the image is compared by its kept file.
    bool sameExceptImage(const ProposalPhoto &o) const;
};

struct ProposalRoom
{
    bool drawn = false;
    QPointF origin;
    QRectF rect;
    bool areaShown = true;
    bool labelsShown = false;
    QString widthLabel, depthLabel;
    double widthLabelY = 0;
    double depthLabelX = 0;
    bool operator==(const ProposalRoom &) const = default;
};

struct ProposalWalls
{
    QList<QPointF> corners;
    bool closed = false;
    bool drawMode = false;
    bool operator==(const ProposalWalls &) const = default;
};

struct ProposalIcon
{
    bool fan = true;
    int kind = 1;
    QPointF pos;
    int rotation = 0;
    double scale = 1;
    // The four airflow bands' lengths, and which of the two first bands shows.
    std::array<double, 4> bands = {};
    bool cutShown = false;
    // Ties the entry to its item on the plan; unique within a proposal, and
    // kept, so that a resumed proposal's entries equal the first's.
    int id = 0;
    bool operator==(const ProposalIcon &) const = default;
};

struct ProposalScreen
{
    // The panels standing at x = 0, the three plan layers among them.
    QStringList shown;
    bool tabBarOpen = false;
    QString activeTab;
    // Whether the tab bar offers the estimate tabs (not with a high ceiling).
    bool estimateTabs = true;
    double footerX = 28;
    bool keisaiShown = false;
    // Texts typed on the wizard's screens and not yet confirmed, by input path:
    // a user stopped in the middle of typing finds them as they were.
    QMap<QString, QString> drafts;
    // The strokes on the signature pad while its window is open, nothing signed
    // yet: a signature half drawn when the work stops is on the pad again when
    // it goes on. Absent from the document while empty.
    QList<InkStroke> signatureInk;
    bool operator==(const ProposalScreen &) const = default;
};

// The proposal's place in the library, as the customer sees it.
struct ProposalRecord
{
    // "20261225-003"; empty for a document not yet in the library.
    QString number;
    int revision = 1;
    QDateTime created;
    // Exported at least once (出力済).
    bool exported = false;
    // The folder of the last export while the document is as exported, else empty.
    QString exportFolder;
    bool operator==(const ProposalRecord &) const = default;
};

// The customer's signature on the quotation: the strokes as drawn on the pad,
// in the pad's own units, with the signer's name and the time of signing. Kept
// as vectors, never as an image; a proposal without strokes is not signed.
// A part of its own, so that an undo history of the document can leave it out.
struct ProposalSignature
{
    QList<InkStroke> strokes;
    QString signer;
    QDateTime signedAt;
    bool isSigned() const { return !strokes.isEmpty(); }
    bool operator==(const ProposalSignature &) const = default;
};

struct Proposal
{
    QDateTime changed;
    ProposalRecord record;
    ProposalRegistration registration;
    bool ceilingHigh = false;
    bool imageLoadMode = false;
    ProposalScreen screen;
    ProposalForm form;
    ProposalQuotation quotation;
    ProposalScale scale;
    ProposalPhoto photo;
    ProposalRoom room;
    ProposalWalls walls;
    QList<ProposalIcon> icons;
    ProposalSignature signature;
    // The user ended the work: it is never offered again.
    bool ended = false;

    bool hasPhoto() const { return !photo.image.isNull(); }
    // Equal in everything the document holds (the photo by presence).
    bool sameDocument(const Proposal &o) const;
};

// The document of a proposal, without the photo's pixels.
QByteArray proposalToJson(const Proposal &proposal);

struct ProposalRead
{
    std::optional<Proposal> proposal;
    // Whether the document says a photo goes with it.
    bool wantsPhoto = false;
    // Why it could not be read, for the log.
    QString error;
};

// Reads a document; a truncated, malformed or newer one gives no proposal.
ProposalRead proposalFromJson(const QByteArray &json);

} // namespace zyv
