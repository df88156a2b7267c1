// What a kept document may hold: no more and nothing larger than the
// application itself makes. A damaged or hostile document outside these bounds
// is refused whole before it reaches the stage, so that it can neither exhaust
// memory nor show what no user can make.
#pragma once

#include "catalogue/Catalogue.h"
#include "model/PhotoView.h"

#include <QRectF>
#include <QStringList>
#include <QStringView>

namespace zyv::bounds {

// The document file, checked before it is read: a real one is some tens of KiB
// (100 icons and a traced room), and the JSON parser holds several times the
// file's size.
inline constexpr qint64 kMaxDocumentBytes = 4 * 1024 * 1024;

// The icons on the plan: the add buttons refuse the 101st (message11).
inline constexpr int kMaxIcons = 100;
inline constexpr int kFanKinds = 8;
inline constexpr int kPacKinds = 5;
// Ids count up with every icon added in a session and go on after a resume:
// far more than any session adds, and far from the end of an int.
inline constexpr int kMaxIconId = 1'000'000'000;

// Wall corners: one a tap on the tracing surface, which has no limit of its
// own; far more than any traced room, and few enough that the airflow cut
// (walls x icons at every placement) stays immediate.
inline constexpr int kMaxWallCorners = 1000;

// Rows of a drop-down: count lists grow from the catalogue's 0 .. 50 up to the
// icons of one kind (0 .. 100); every other list is shorter.
inline constexpr int kMaxListRows = kMaxIcons + 1;
// The quotation's lists: fitting counts 0 .. 50 and the seven inverters.
inline constexpr int kBuzaiRows = Catalogue::maxCount + 1;
inline constexpr int kInverterRows = 7;
// The count transfer's lists: one entry per kind (air-conditioners, fans).
inline constexpr int kMaxCountEntries = kFanKinds;

// The stage is 1280 x 752. Whatever a finger places (icons, corners, the room,
// labels, the footer, the scale's marks) lies on it or, dragged past its edge
// on a wider window, near it: one stage's size all around.
inline constexpr QRectF kNearStage{-1280, -752, 3 * 1280, 3 * 752};

// Scale: the drawing's 1:N (typed 1 .. 500) and the two bar units.
inline constexpr double kMinScaleNum = 1;
inline constexpr double kMaxScaleNum = 500;
// The bar's length in px: positive, and well above the largest the rules give
// (the 1 m bar of an A4 sheet at 1:1 across the 900 px frame is 3 030 px, and
// zoomed to the largest scale from the smallest 40 times that, 121 212 px).
inline constexpr double kMaxBarWidth = 1e6;
// The bar's mark and handle at its right end.
inline constexpr double kMaxBarRight = kNearStage.right() + kMaxBarWidth;
// Icon scale: the bar's width / 100 x 10 at the most (the 1 m bar); the
// air-conditioners' size factors are below 1.
inline constexpr double kMaxIconScale = kMaxBarWidth / 100 * 10;
// The airflow bands' lengths, in icon units (0.1 m): twice the longest uncut
// airflow (fan kind 6, 15 m), since a cut stops at the wall that its band's box
// touches, which may lie a little beyond the band's end.
inline constexpr double kMaxAirflowLength = 2 * 150;

// The photo: shown kPhotoDisplayHeight px high, so its scale is at most that
// of a photo one pixel high; the layer's zoom never passes kPhotoMaxZoomScale.
inline constexpr double kMaxPhotoScale = kPhotoDisplayHeight;
inline constexpr double kMaxLayerScale = kPhotoMaxZoomScale;
// The photo's size and placement in layer px, and the layer's position, which
// drags carry on from one another: far beyond any photo the decoder takes.
inline constexpr double kMaxPhotoCoordinate = 1e7;

// Texts: what a text input takes (QLineEdit's own maxLength) for the typed
// texts, the names confirmed from them and the drafts; the room's and the
// bar's labels are a number of metres and its unit; the photo's address is a
// local path (PATH_MAX bytes, each percent-encoded at the most). A label of
// a few hundred thousand characters takes seconds and gigabytes to lay out.
inline constexpr qsizetype kMaxInputLength = 32767;
inline constexpr qsizetype kMaxLabelLength = 32;
inline constexpr qsizetype kMaxFileUrlLength = 3 * 4096 + 16;
inline constexpr qsizetype kMaxTimeLength = 64;

// Revisions of one proposal: far more than a customer ever asks for.
inline constexpr int kMaxRevision = 999;

// The customer's signature: the pad's own units (its size on the stage), and
// the points of all its strokes together: a long signature drawn slowly is a
// few thousand.
inline constexpr QRectF kSignaturePad{0, 0, 640, 240};
inline constexpr int kMaxSignaturePoints = 20000;

// Icon rotations: quarter turns, kept between -180 and 180.
inline constexpr int kRotations[] = {0, 90, 180, -90};

// The panels that are shown and hidden by position (ProposalApp::screenPanels).
const QStringList &screenPanels();
// Those, the three plan layers and the message windows: what the kept screen
// may name.
bool isKnownPanel(QStringView name);
qsizetype knownPanelCount();
// The result tab last pressed ("BtnHaichizu" ...), empty before any.
bool isKnownTab(QStringView name);
// The kept drop-downs of the estimate form and set-points, the form's add-row
// buttons and the wizard's draft inputs, by control path.
bool isKnownPickPath(QStringView path);
bool isKnownAddButtonPath(QStringView path);
bool isKnownDraftPath(QStringView path);

} // namespace zyv::bounds
