/*
 * Lends pointers to the services QtPlatform owns.
 */
#include "platform/Platform.h"

namespace zyv {

QtPlatform::QtPlatform() = default;

Platform QtPlatform::services()
{
    // Filled by position: keep Platform's field order, not QtPlatform's.
    return {&m_clock,   &m_urls, &m_home,     &m_camera, &m_update,
            &m_workers, &m_data, &m_printers, &m_mail};
}

} // namespace zyv
