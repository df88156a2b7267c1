#include "StartFrame.h"

#include "platform/stage/StageView.h"

// The raw RGB32 pixels that tools/render-start-frame wrote, placed in the
// binary as they are: nothing to decode at start.
asm(".section .rodata\n"
    ".balign 64\n"
    "zyvStartFrameBegin:\n"
    ".incbin \"" ZYV_START_FRAME_FILE "\"\n"
    "zyvStartFrameEnd:\n"
    ".balign 8\n"
    "zyvStartFrameSize:\n"
    ".quad zyvStartFrameEnd - zyvStartFrameBegin\n"
    ".global zyvStartFrameData\n"
    ".set zyvStartFrameData, zyvStartFrameBegin\n"
    ".global zyvStartFrameBytes\n"
    ".set zyvStartFrameBytes, zyvStartFrameSize\n"
    ".previous\n");

extern "C" const uchar zyvStartFrameData[];
extern "C" const qint64 zyvStartFrameBytes;

namespace zyv {

QImage startFrame()
{
    constexpr qint64 bytes = qint64(kStageWidth) * kStageHeight * 4;
    if (zyvStartFrameBytes != bytes)
        return {};
    return QImage(zyvStartFrameData, kStageWidth, kStageHeight, kStageWidth * 4,
                  QImage::Format_RGB32);
}

} // namespace zyv
