#pragma once

// The current model-view and projection matrices, kept as fixed-function GL kept them. Main thread only.
// The operations work on the selected stack. Whoever selects another than the model-view selects that again afterwards.

#include "gfx/matrix.h"

namespace curtain {

enum class MatrixMode { ModelView = 0x1700, Projection, Texture };

void matrixStackSelectMode(MatrixMode mode);

void matrixStackPush();
/// The bottom matrix stays.
void matrixStackPop();

void matrixStackLoad(const Mat4& matrix);
void matrixStackLoadIdentity();

/// The top becomes top x matrix.
void matrixStackMultiply(const Mat4& matrix);
/// The same for a node's transform and depth, without the products that are zero.
void matrixStackMultiply(const CCAffineTransform& transform, float z = 0);
void matrixStackTranslate(float x, float y, float z);

Mat4 matrixStackGetMatrix(MatrixMode mode);

/// Projection x model-view: from the current coordinates to clip coordinates.
Mat4 matrixStackModelViewProjection();

/// Back to the start: one identity on each stack, and the model-view selected.
void matrixStackFreeAll();

/// Pushes the selected stack, and pops at the end of the scope.
class PushedMatrix {
public:
    PushedMatrix() { matrixStackPush(); }
    ~PushedMatrix() { matrixStackPop(); }
    PushedMatrix(const PushedMatrix&) = delete;
    PushedMatrix& operator=(const PushedMatrix&) = delete;
};

} // namespace curtain
