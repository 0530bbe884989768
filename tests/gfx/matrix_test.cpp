/*
 * Checks the matrix functions against results worked out by hand, then the process-wide matrix
 * stacks against those functions. Floats are compared within a small tolerance, except where
 * whole-number translations allow exact equality.
 */
#include "gfx/matrix_stack.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

auto isAbout(const Mat4& expected)
{
    return testing::Pointwise(testing::FloatNear(1e-4f), expected.m);
}

auto isAbout(float x, float y, float z)
{
    return testing::FieldsAre(testing::FloatNear(x, 1e-3f), testing::FloatNear(y, 1e-3f), testing::FloatNear(z, 1e-3f));
}

TEST(Matrix, ProjectionsMapTheirVolumeOntoTheClipCube)
{
    const Mat4 flat = mat4Orthographic(0, 200, 0, 100, -1024, 1024);
    // x is on the right edge and y a quarter of the way up. Depth runs against z: 512, half-way
    // from 0 to 1024, gives -0.5.
    EXPECT_THAT(vec3TransformCoord({200, 25, 512}, flat), isAbout(1, -0.5f, -0.5f));

    const Mat4 deep = mat4Multiply(*mat4Perspective(90, 2, 1, 100), mat4LookAt({10, 20, 100}, {10, 20, 0}, {0, 1, 0}));
    // At distance 100, 90 degrees and an aspect of 2 show 100 up and 200 sideways from (10, 20),
    // so offsets of 200 and -50 give 1 and -0.5.
    EXPECT_THAT(vec3TransformCoord({210, -30, 0}, deep), isAbout(1, -0.5f, 1));
    EXPECT_THAT(vec3TransformCoord({10, 21, 99}, deep), isAbout(0, 1, -1));

    EXPECT_FALSE(mat4Perspective(60, 0, 1, 100));
    EXPECT_FALSE(mat4Perspective(60, 1, 5, 5));
    EXPECT_FALSE(mat4Perspective(0, 1, 1, 100));
}

TEST(Matrix, OnlyASingularMatrixHasNoInverse)
{
    EXPECT_THAT(mat4Inverse(mat4Translation(3, 4, 5))->m, isAbout(mat4Translation(-3, -4, -5)));
    EXPECT_FALSE(mat4Inverse(mat4FromAffine({1, 0, 2, 0, 3, 0})));
    // The determinant of about 1e-50 is zero in a float, so a float test for singularity would
    // refuse this invertible matrix.
    EXPECT_TRUE(mat4Inverse(mat4FromAffine({1e-25f, 0, 0, 1e-25f, 0, 0})));
}

/// The stacks are the process's: each test starts from their bottoms and leaves them there.
class MatrixStack : public testing::Test {
protected:
    MatrixStack() { matrixStackFreeAll(); }
    ~MatrixStack() override { matrixStackFreeAll(); }
};

TEST_F(MatrixStack, ANodeTransformMultipliesLikeItsFullMatrix)
{
    const Mat4 start{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    const CCAffineTransform transform{2, -3, 5, 7, 11, -13};
    matrixStackLoad(start);
    matrixStackMultiply(transform, 17);
    EXPECT_THAT(matrixStackGetMatrix(MatrixMode::ModelView).m,
                isAbout(mat4Multiply(start, mat4FromAffine(transform, 17))));
}

TEST_F(MatrixStack, EachStackUnwindsOnItsOwnAndKeepsItsBottom)
{
    matrixStackSelectMode(MatrixMode::Projection);
    matrixStackTranslate(0, 9, 0);
    matrixStackSelectMode(MatrixMode::ModelView);
    for (int depth = 0; depth < 100; ++depth) {
        matrixStackTranslate(1, 0, 0);
        matrixStackPush();
    }
    EXPECT_EQ(matrixStackModelViewProjection(), mat4Translation(100, 9, 0));

    for (int depth = 0; depth < 105; ++depth)
        matrixStackPop();
    // Five pops too many must change nothing. The first translation came before the first push, so
    // the bottom keeps a shift of 1.
    EXPECT_EQ(matrixStackGetMatrix(MatrixMode::ModelView), mat4Translation(1, 0, 0));

    matrixStackFreeAll();
    EXPECT_EQ(matrixStackModelViewProjection(), Mat4());
}

} // namespace
} // namespace curtain::test
