#pragma once

// The sprite sheet of the colour picker.

namespace curtain {

class CCTexture2D;

inline constexpr const char* kPickerPanelFrame = "menuColourPanelBackground.png";
inline constexpr const char* kHueRingFrame = "huePickerBackground.png";
inline constexpr const char* kPickerSliderFrame = "colourPicker.png";
inline constexpr const char* kFieldFrame = "colourPickerBackground.png";
inline constexpr const char* kFieldOverlayFrame = "colourPickerOverlay.png";
inline constexpr const char* kFieldShadowFrame = "colourPickerShadow.png";

/// Puts those frames into the frame cache, and answers their texture, or null. They come from the bundle when that has
/// "extensions/CCControlColourPickerSpriteSheet.plist", and otherwise from a sheet that is built into the program.
CCTexture2D* loadColourPickerSheet();

} // namespace curtain
