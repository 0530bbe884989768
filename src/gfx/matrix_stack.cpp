/*
 * Keeps three matrix stacks and a pointer to the selected one, on which the push, pop, load and
 * multiply functions work. Reading a matrix names its stack instead, so it leaves the selection
 * alone.
 */
#include "gfx/matrix_stack.h"

#include <vector>

namespace curtain {

namespace {

// The top lives outside the vector, so a stack is never without a matrix, and an unmatched pop
// changes nothing.
struct Stack {
    Mat4 top;
    std::vector<Mat4> below;
};

// Constant-initialised, so that the visit of a node pays for no first-use check.
constinit Stack stacks[3];
constinit Stack* selected = stacks;

Stack& stackOf(MatrixMode mode)
{
    // The modes are consecutive, so Projection, 0x1701, gives index 1.
    return stacks[static_cast<int>(mode) - static_cast<int>(MatrixMode::ModelView)];
}

} // namespace

void matrixStackSelectMode(MatrixMode mode)
{
    selected = &stackOf(mode);
}

void matrixStackPush()
{
    selected->below.push_back(selected->top);
}

void matrixStackPop()
{
    if (selected->below.empty())
        return;
    selected->top = selected->below.back();
    selected->below.pop_back();
}

void matrixStackLoad(const Mat4& matrix)
{
    selected->top = matrix;
}

void matrixStackLoadIdentity()
{
    matrixStackLoad({});
}

void matrixStackMultiply(const Mat4& matrix)
{
    selected->top = mat4Multiply(selected->top, matrix);
}

void matrixStackMultiply(const CCAffineTransform& transform, float z)
{
    const auto [a, b, c, d, tx, ty] = transform;
    float* const m = selected->top.m;
    for (int row = 0; row < 4; ++row) {
        // Both values are copied first, because the lines below overwrite them and still need the
        // old ones.
        const float x = m[row];
        const float y = m[4 + row];
        m[row] = x * a + y * b;
        m[4 + row] = x * c + y * d;
        // Added to the old translation: on an identity, tx = 5 and z = 2 raise elements 12 and 14
        // to 5 and 2.
        m[12 + row] += x * tx + y * ty + m[8 + row] * z;
    }
}

void matrixStackTranslate(float x, float y, float z)
{
    matrixStackMultiply(CCAffineTransform{.tx = x, .ty = y}, z);
}

Mat4 matrixStackGetMatrix(MatrixMode mode)
{
    return stackOf(mode).top;
}

Mat4 matrixStackModelViewProjection()
{
    return mat4Multiply(stackOf(MatrixMode::Projection).top, stackOf(MatrixMode::ModelView).top);
}

void matrixStackFreeAll()
{
    for (Stack& stack : stacks)
        stack = {};
    matrixStackSelectMode(MatrixMode::ModelView);
}

} // namespace curtain
