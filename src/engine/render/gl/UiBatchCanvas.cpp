/*
 * Passes overlay drawing calls straight to a shared batch held by reference. Text takes one extra
 * step: it is laid out into glyphs first, which needs both the font and the atlas, so a null in
 * either drops the text silently.
 */
#include "engine/render/gl/UiBatchCanvas.h"

#include "engine/render/gl/TextLayout.h"
#include "engine/render/gl/UiBatch.h"

namespace eng {

void UiBatchCanvas::clip(std::optional<ScreenRect> clip) { batch_.setClip(clip); }

void UiBatchCanvas::rect(const ScreenRect& r, const Color& c) { batch_.rect(r, c); }

void UiBatchCanvas::frame(const ScreenRect& r, float thickness, const Color& c) { batch_.frame(r, thickness, c); }

void UiBatchCanvas::fan(const std::vector<Vec2>& points, const Color& c) { batch_.fan(points, c); }

void UiBatchCanvas::text(std::string_view text, float pixels, const ScreenRect& box, TextAlignment align,
                         const Color& c) {
  if (font_ && atlas_) batch_.text(layoutText(text, pixels, box, align, true, *font_, *atlas_), c);
}

}  // namespace eng
