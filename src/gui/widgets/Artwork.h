#pragma once

#include <QIcon>
#include <QPixmap>

namespace velmora {

// The window icon (16, 32 and 48 pixels), drawn rather than shipped as a file.
QIcon windowIcon();
// The 265 x 184 picture on the OPTION tab: a pitch seen from above.
QPixmap pitchPicture();

} // namespace velmora
