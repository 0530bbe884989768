#pragma once

// The keys and sources of the programs that the shader cache starts with.

#include <span>

namespace curtain {

inline constexpr const char* kCCShader_PositionTextureColor = "ShaderPositionTextureColor";
inline constexpr const char* kCCShader_PositionTextureGray = "ShaderPositionTextureGray";
/// Discards what is no more opaque than the uniform "CC_alpha_value".
inline constexpr const char* kCCShader_PositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
inline constexpr const char* kCCShader_PositionColor = "ShaderPositionColor";
inline constexpr const char* kCCShader_PositionTexture = "ShaderPositionTexture";
/// Tinted by the uniform "u_color".
inline constexpr const char* kCCShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
inline constexpr const char* kCCShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
/// Takes the uniforms "u_color" and "u_pointSize".
inline constexpr const char* kCCShader_Position_uColor = "ShaderPosition_uColor";
/// Fills the unit circle of the texture coordinate.
inline constexpr const char* kCCShader_PositionLengthTextureColor = "ShaderPositionLengthTextureColor";
/// Shows the sampler "u_texture" through the alpha of the sampler "u_mask".
inline constexpr const char* kCCShader_ControlSwitch = "Shader_ControlSwitch";

/// The vertex stage of sprites, for programs that bring only a fragment stage. It passes on v_fragmentColor and
/// v_texCoord.
extern const char* const kPositionTextureColorVertexShader;

struct BuiltinShader {
    const char* key;
    const char* vertexSource;
    const char* fragmentSource;
};

std::span<const BuiltinShader> builtinShaders();

} // namespace curtain
