// The library of kept proposals: the top menu's entry, the list, a row chosen,
// deleted and put back, a search that finds nothing.
#include "Tour.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace zyv::tools {

void libraryShots(Tour &t)
{
    // The proposal open on the tabs is closed into the library.
    t.tap(u"returnTopBtn"_s);
    t.tap(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
    t.panelShot(u"page01Top"_s, u"13-top-menu"_s);
    t.tap(u"page01Top/proposalLibraryBtn"_s);
    // The thumbnails are decoded in a worker.
    QTest::qWait(500);
    t.panelShot(u"page16Library"_s, u"13-library"_s);
    t.tap(u"page16Library/proposalRow02"_s);
    t.panelShot(u"page16Library"_s, u"13-library-chosen"_s);
    t.tap(u"page16Library/libraryDeleteBtn"_s);
    t.panelShot(u"libraryDeleteWindow"_s, u"13-library-delete"_s);
    t.tap(u"libraryDeleteWindow/BtnLibraryDeleteOK"_s);
    t.panelShot(u"page16Library"_s, u"13-library-deleted"_s);
    t.tap(u"page16Library/libraryRestoreBtn"_s);
    t.type(u"page16Library/librarySearchTB"_s, u"鈴木"_s);
    t.panelShot(u"page16Library"_s, u"13-library-no-match"_s);
    t.tap(u"page16Library/libraryBackBtn"_s);
    t.expectShown(u"page01Top"_s);
}

} // namespace zyv::tools
