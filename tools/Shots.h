// Review shots of the stage, grouped by subsystem.
#pragma once

#include "app/ProposalApp.h"
#include "platform/stage/StageView.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace zyv::tools {

// Stages a chosen set of panels and writes the stage to a PNG in one folder. A shot hides the
// screen panels, shows the ones asked for, paints the scene into an image and saves it, printing
// the path or an error. The application is borrowed by reference, so it must outlive the renderer.
class Renderer
{
public:
    Renderer(ProposalApp &app, const QString &folder) : m_app(app), m_folder(folder) {}

    // Shows exactly the given panels, then writes the stage to <name>.png.
    void shot(const QString &name, const QStringList &shown, qreal scale = 1)
    {
        // Clears what an earlier shot left showing, so shots do not depend on their order.
        for (const QString &panel : ProposalApp::screenPanels())
            m_app.hidePanel(panel);
        for (const QString &panel : shown)
            m_app.showPanel(panel);
        QImage image(QSize(kStageWidth, kStageHeight) * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // The source stays the whole stage, so a scale of 2 doubles the pixels, not the area seen.
        m_app.scene()->render(&painter, QRectF(QPointF(0, 0), image.size()),
                              QRectF(0, 0, kStageWidth, kStageHeight));
        painter.end();
        const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        if (!image.save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("%s\n", qPrintable(path));
    }

private:
    ProposalApp &m_app;
    QString m_folder;
};

// Each subsystem stages its own screens with realistic figures.
void estimateShots(Renderer &r, ProposalApp &app);
void planShots(Renderer &r, ProposalApp &app);

} // namespace zyv::tools
