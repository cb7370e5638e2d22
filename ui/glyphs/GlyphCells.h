// The pictures of Import Glyphs: the preview of the cells brought in (each
// beside its base letter, with the baseline) and the sample line, as the
// dialog shows them.
#pragma once

#include <QImage>

#include "faces/GlyphPreview.h"
#include "palette/Palette.h"
#include "script/TextLayout.h"

namespace kestrin {

// The preview picture of DrawGlyphPreview in PreviewColor's colours, pixel
// for pixel.
QImage PreviewImage(const IndexPicture& picture, const PaletteColors& palette);

// A text picture (RenderText's pixel values) in the palette's colours, black
// for values above 15, each pixel drawn zoom times over.
constexpr int kSampleZoom = 3;
QImage SampleImage(const IndexPicture& picture, const PaletteColors& palette);

}  // namespace kestrin
