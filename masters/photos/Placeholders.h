// The placeholder pictures the photograph sheet shows for a party without a photograph or a
// signature ("graphics/nophoto.jpg", "graphics/noSign.jpg"), drawn by the program itself:
// written beside the program when it is built and into a demo's data folder.
#pragma once

#include "photos/PhotoFiles.h"

#include <QImage>

namespace vemora::photos {

QImage placeholderImage(Picture p);
// Writes graphics/nophoto.jpg and graphics/noSign.jpg under `folder` where they are missing;
// false when one could not be written.
bool writePlaceholders(const std::filesystem::path& folder);

}  // namespace vemora::photos
