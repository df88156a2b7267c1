// The library screen (page16Library): every kept proposal as a row, found by
// customer, opened, revised, deleted into the trash and restored.
#pragma once

#include "app/KeepController.h"
#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <memory>

namespace zyv {

struct LibraryView;

// What the library asks of the rest of the application.
struct LibraryHooks
{
    // Puts a kept proposal on the stage as the resume does, and keeps it open.
    std::function<void(const Proposal &)> open;
};

class LibraryController
{
public:
    // Keeps the references only; context is what the rows' work runs on.
    LibraryController(Stage &stage, KeepController &keep, const Platform &platform,
                      QObject &context, LibraryHooks hooks);
    ~LibraryController();

    // Once at start: the screen's buttons, search and list.
    void wire();
    void libraryShow();
    void libraryBack();
    // Chooses the row at index (from 0, as shown), as a tap on it does.
    void librarySelect(int index);
    void libraryOpen();
    void libraryRevise();
    void libraryDeleteAsk();
    void libraryDeleteOK();
    void libraryDeleteCancel();
    void libraryRestore();
    // The ids of the rows shown, in order, and the chosen one.
    QStringList libraryRowIds() const;
    QString librarySelected() const;
    // Leaves the screen and puts the kept proposal on the stage.
    void openKept(const Proposal &kept);

private:
    void onPress(const QString &path, void (LibraryController::*handler)());
    // Runs work on the platform's workers, or at once without them.
    void offThread(std::function<void()> work, std::function<void()> done);
    void libraryReload();
    void libraryFill();
    void libraryMakeRows();
    void libraryShowSelection();
    void libraryScrollTo(qreal y);
    void libraryPress(QPointF scenePos);
    void libraryMove(QPointF scenePos);
    void libraryRelease(QPointF scenePos);
    int libraryRowAt(QPointF scenePos) const;

    Stage &m_stage;
    KeepController &m_keep;
    const Platform &m_platform;
    QObject &m_context;
    LibraryHooks m_hooks;
    std::unique_ptr<LibraryView> m_library;
};

} // namespace zyv
